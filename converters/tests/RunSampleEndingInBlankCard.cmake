# A deck that ends in empty lines, as many text editors leave it: the engine
# (ENGINE, QlEngl or QlMetr) takes them for a Problem of blank cards and lists
# its blank description and box under the next section number, and Ql2Cmb
# and QlStFi must read that listing as they read the listing of the deck
# without the empty lines, giving the same files. Both with the roadway
# approaches of the sample's 08 card between the girder tables and those
# pages, and without them (the sample less its 08 card); ending in one empty
# line, two, 60, two with CRLF line ends, or two lines of blanks.
#
#   cmake -DBIN=<folder of the programs> -DENGINE=QlEngl -DDECK=samples/bridge.dat
#         -DWORK=... -P RunSampleEndingInBlankCard.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ProgramSteps.cmake)
file(REMOVE_RECURSE ${WORK})
file(READ ${DECK} sample)
string(REGEX REPLACE "(^|\n)08[^\n]*" "" without_approaches "${sample}")
if(without_approaches STREQUAL sample)
  message(FATAL_ERROR "${DECK} has no 08 card")
endif()

# The deck's files: the listing, camber input for girders 1-5 and all three
# stick-figure files, in a folder of their own (the same file names in each).
function(convert folder deck)
  file(MAKE_DIRECTORY ${folder})
  file(WRITE ${folder}/bridge.dat "${deck}")
  run_program(${folder} 0 ${BIN}/${ENGINE} bridge.dat bridge.lis)
  run_program(${folder} 1 ${BIN}/Ql2Cmb bridge.lis 1-5)
  run_program(${folder} 1 ${BIN}/QlStFi bridge.lis 28)
endfunction()

string(REPEAT "\n" 60 sixty_empty_lines)
string(REPEAT " " 80 blanks)
set(endings one_empty_line two_empty_lines sixty_empty_lines two_crlf_empty_lines
            two_lines_of_blanks)
set(one_empty_line "\n")
set(two_empty_lines "\n\n")
set(two_crlf_empty_lines "\r\n\r\n")
set(two_lines_of_blanks "${blanks}\n${blanks}\n")

foreach(variant sample without_approaches)
  set(deck "${${variant}}")
  set(plain ${WORK}/${variant}/plain)
  convert(${plain} "${deck}")
  foreach(ending ${endings})
    set(ended ${WORK}/${variant}/${ending})
    convert(${ended} "${deck}${${ending}}")
    file(STRINGS ${ended}/bridge.lis heading REGEX "STRUCTURE ID:  [^ ].*\\(2\\)")
    if(NOT heading)
      message(FATAL_ERROR "${ENGINE} listed no page of the blank cards for ${variant}, ${ending}")
    endif()
    foreach(name bridge.CMB bridge.DQ bridge.DXF bridge.MOSS)
      read_without_run_lines(${plain}/${name} expected)
      read_without_run_lines(${ended}/${name} written)
      if(NOT written STREQUAL expected)
        message(FATAL_ERROR "${ended}/${name} differs from ${plain}/${name}")
      endif()
    endforeach()
  endforeach()
endforeach()

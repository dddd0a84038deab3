# The listing readers take one line set of one structure. The engine (ENGINE,
# QlEngl or QlMetr) lists three decks made of the sample: two line sets in
# one Problem (the second one's girders renamed H1-H5), two Problems of one
# structure (the second 00 card without a structure ID) and two structures.
# Ql2Cmb and QlStFi must refuse each listing with the message that names the
# second line set, Problem or structure, exit -1 and keep the files of an
# earlier run, whatever pages (the roadway approaches, the second line set's
# layout pages) stand between the first line set's tables and it.
#
#   cmake -DBIN=<folder of the programs> -DENGINE=QlEngl -DDECK=samples/bridge.dat
#         -DWORK=... -P RunSampleOfSeveralLineSets.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ProgramSteps.cmake)
file(REMOVE_RECURSE ${WORK})
file(READ ${DECK} sample)

# The sample's cards: up to its line set, the line set (04 to 07) and the 08.
string(REGEX MATCH "\n04[^\n]*(\n0[5-7][^\n]*)*" line_set "${sample}")
string(REGEX MATCH "\n08[^\n]*" approaches "${sample}")
string(FIND "${sample}" "${line_set}" line_set_at)
if(NOT line_set OR NOT approaches OR line_set_at EQUAL -1)
  message(FATAL_ERROR "${DECK} has no 04-07 line set or no 08 card")
endif()
string(SUBSTRING "${sample}" 0 ${line_set_at} alignment)
string(REPLACE "GIRDER G" "GIRDER H" second_line_set "${line_set}")
string(REGEX REPLACE "^00.........." "00          " second_problem "${sample}")
string(REGEX REPLACE "^00.........." "00BR 48-0001" second_structure "${sample}")

set(two_line_sets "${alignment}${line_set}${second_line_set}${approaches}\n")
set(two_problems "${sample}${second_problem}")
set(two_structures "${sample}${second_structure}")
set(two_line_sets_refusal "Found a second line set on page ")
set(two_problems_refusal
    "Current structure is 'BR 47-0317', found = 'STRUCTURE ID:  BR 47-0317     (")
set(two_structures_refusal
    "Current structure is 'BR 47-0317', found = 'STRUCTURE ID:  BR 48-0001, aborting process'")

foreach(variant two_line_sets two_problems two_structures)
  set(folder ${WORK}/${variant})
  file(MAKE_DIRECTORY ${folder})
  file(WRITE ${folder}/bridge.dat "${${variant}}")
  run_program(${folder} 0 ${BIN}/${ENGINE} bridge.dat bridge.lis)
  file(STRINGS ${folder}/bridge.lis tables REGEX "^ +GIRDER [GH][1-5] ")
  list(LENGTH tables count)
  if(NOT count EQUAL 10)
    message(FATAL_ERROR "${ENGINE} listed ${count} girder tables for ${variant}, not 10")
  endif()
  foreach(name bridge.CMB bridge.DQ bridge.DXF bridge.MOSS)
    file(WRITE ${folder}/${name} "an earlier ${name}\n")
  endforeach()
  foreach(step "Ql2Cmb;bridge.lis;1-10" "QlStFi;bridge.lis;28")
    list(POP_FRONT step program)
    run_program(${folder} 255 ${BIN}/${program} ${step})
    string(FIND "${program_output}" "${${variant}_refusal}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${program} did not refuse the listing of ${variant}:\n${program_output}")
    endif()
  endforeach()
  foreach(name bridge.CMB bridge.DQ bridge.DXF bridge.MOSS)
    file(READ ${folder}/${name} kept)
    if(NOT kept STREQUAL "an earlier ${name}\n")
      message(FATAL_ERROR "a refused run replaced ${folder}/${name}")
    endif()
  endforeach()
endforeach()

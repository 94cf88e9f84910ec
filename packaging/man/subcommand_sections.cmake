# Writes the help2man include file of vantrel-cli: the parts written by hand
# (INCLUDE) and a SUBCOMMANDS section with the --help text of every
# subcommand the program lists, so that the manual follows the program.
#   cmake -D CLI=path/vantrel-cli -D INCLUDE=vantrel-cli.h2m -D OUTPUT=out.h2m -P subcommand_sections.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE overview RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed: ${rc}")
endif()
# Subcommand lines are indented by two blanks; their continuation lines by more.
string(REGEX MATCHALL "\n  [a-z][a-z-]*" found "${overview}")
set(names)
foreach(line ${found})
  string(STRIP "${line}" name)
  list(APPEND names ${name})
endforeach()
if(NOT names)
  message(FATAL_ERROR "${CLI} --help lists no subcommands")
endif()

# Roff takes a backslash as an escape and a line starting with . or ' as a
# request; hyphens are written as the minus sign of option names.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${INCLUDE} body)
string(APPEND body "\n[SUBCOMMANDS]\n")
string(APPEND body "Each subcommand answers \\fB\\-\\-help\\fR with the text below.\n")
foreach(name ${names})
  execute_process(COMMAND ${CLI} ${name} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CLI} ${name} --help failed: ${rc}")
  endif()
  roff_text("${help}" help)
  string(APPEND body ".SS ${name}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${body}")

// Applies the problem matchers of the VS Code extension to lines as
// vorel2-asm writes them, and checks what each line turns into.
//
//   node check_problem_matchers.js <extension package.json>
'use strict';
const fs = require('fs');

const extension = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const matchers = extension.contributes.problemMatchers;

// [line, expected problem or null]; a problem is [matcher, file, line, column, severity, message].
const cases = [
  ["src/pwm.dvl:12:9: error: unknown label 'tock'",
   ['vorel2-asm', 'src/pwm.dvl', '12', '9', 'error', "unknown label 'tock'"]],
  ['pwm.dvl:3:1: warning: label \'x\' is never used [-Wunused-label]',
   ['vorel2-asm', 'pwm.dvl', '3', '1', 'warning', "label 'x' is never used [-Wunused-label]"]],
  ['C:\\fpga\\pwm.dvl:7:14: error: Invalid register name: cnt',
   ['vorel2-asm', 'C:\\fpga\\pwm.dvl', '7', '14', 'error', 'Invalid register name: cnt']],
  ['my prog: v2.dvl:2:5: error: LOADX is not a valid instruction.',
   ['vorel2-asm', 'my prog: v2.dvl', '2', '5', 'error', 'LOADX is not a valid instruction.']],
  ['src/pwm.dvl: error: cannot find the templates this run needs: ROM_form.v',
   ['vorel2-asm-file', 'src/pwm.dvl', null, null, 'error',
    'cannot find the templates this run needs: ROM_form.v']],
  // Notes, the source line and the caret are no problems of their own.
  ['src/pwm.dvl:12:9: note: Provide an absolute address or matching label.', null],
  ['src/pwm.dvl: note: give the template folder with -T DIR', null],
  ['        JUMP tock', null],
  ['             ^~~~', null],
  ['pwm.dvl: 345 of 1024 words, last address 2A1', null],
];

function problems(line) {
  const found = [];
  for (const matcher of matchers) {
    const pattern = matcher.pattern;
    const m = new RegExp(pattern.regexp).exec(line);
    if (!m) continue;
    const group = (index) => (index === undefined ? null : m[index]);
    found.push([matcher.name, group(pattern.file), group(pattern.line), group(pattern.column),
                group(pattern.severity), group(pattern.message)]);
  }
  return found;
}

let failures = 0;
for (const [line, expected] of cases) {
  const actual = problems(line);
  const want = expected === null ? [] : [expected];
  if (JSON.stringify(actual) !== JSON.stringify(want)) {
    failures++;
    console.log(`FAIL: ${JSON.stringify(line)}\n  expected ${JSON.stringify(want)}\n  actual   ${JSON.stringify(actual)}`);
  }
}
console.log(`problem matchers: ${cases.length - failures} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);

// The debug adapter of vorel2-sim, driven as an editor drives it: each
// scenario starts `vorel2-sim --dap` on one of the small programs here and
// checks every response and event it asks for against the exact answer.
//
//   node dap_test.js SCENARIO FIXTURES WORK SIM [WRAPPER...]
//
// SIM is the built vorel2-sim; WRAPPER (wine) runs it, for a Windows build.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { DapClient } = require('./dap_client.js');

const [scenario, fixtures, work, sim, ...wrapper] = process.argv.slice(2);
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });
for (const f of fs.readdirSync(fixtures)) {
  if (/\.(dvl|txt)$/.test(f)) fs.copyFileSync(path.join(fixtures, f), path.join(work, f));
}

function start() {
  const command = wrapper.length ? wrapper[0] : sim;
  const args = wrapper.length ? [...wrapper.slice(1), sim, '--dap'] : ['--dap'];
  return new DapClient(command, args, work);
}

// Starts a session on `program` up to configurationDone; `configure` sets
// breakpoints in between.
async function launch(c, args, configure) {
  await c.request('initialize', { adapterID: 'vorel2', linesStartAt1: true, columnsStartAt1: true });
  const launched = await c.request('launch', args);
  assert.strictEqual(launched.success, true, JSON.stringify(launched));
  await c.event('initialized');
  if (configure) await configure();
  const done = await c.request('configurationDone');
  assert.strictEqual(done.success, true);
}

async function stopped(c) {
  const e = await c.event('stopped');
  return e.body;
}

// Where the program stands: the top frame's name, line and address.
async function where(c) {
  const t = await c.request('stackTrace', { threadId: 1 });
  return t.body.stackFrames.map((f) => [f.name, f.line, f.instructionPointerReference]);
}

async function evaluate(c, expression) {
  const r = await c.request('evaluate', { expression, context: 'watch' });
  return r.success ? r.body.result : 'error: ' + r.message;
}

async function variables(c, reference) {
  const r = await c.request('variables', { variablesReference: reference });
  return r.body.variables.map((v) => [v.name, v.value]);
}

// The output events so far, as the lines they carry.
function outputs(c, category = 'stdout') {
  return c.takeEvents('output').filter((e) => e.body.category === category).map((e) => e.body.output);
}

async function step(c, command) {
  const r = await c.request(command, { threadId: 1 });
  assert.strictEqual(r.success, true, command + ': ' + JSON.stringify(r));
  return stopped(c);
}

async function finish(c) {
  const r = await c.request('disconnect', {});
  assert.strictEqual(r.success, true);
  assert.strictEqual(await c.close(), 0);
}

const nested = { program: 'nested.dvl', stopOnEntry: true, cycles: 20000 };
const interrupt = { program: 'interrupt.dvl', stimulus: 'interrupt.txt', stopOnEntry: true, cycles: 1000 };

const scenarios = {
  async capabilities() {
    const c = start();
    const r = await c.request('initialize', { adapterID: 'vorel2' });
    assert.deepStrictEqual(r.body, {
      exceptionBreakpointFilters: [],
      supportsConditionalBreakpoints: true,
      supportsConfigurationDoneRequest: true,
      supportsDataBreakpoints: true,
      supportsDisassembleRequest: true,
      supportsEvaluateForHovers: true,
      supportsExceptionInfoRequest: false,
      supportsFunctionBreakpoints: true,
      supportsHitConditionalBreakpoints: true,
      supportsInstructionBreakpoints: true,
      supportsRestartRequest: false,
      supportsSetVariable: true,
      supportsStepBack: true,
      supportsSteppingGranularity: false,
      supportsTerminateRequest: true,
    });
    const t = await c.request('threads');
    assert.deepStrictEqual(t.body, { threads: [{ id: 1, name: 'vorel2' }] });
    const bad = await c.request('launch', { program: 'missing.dvl' });
    assert.strictEqual(bad.success, false);
    const nope = await c.request('nonsense');
    assert.deepStrictEqual([nope.success, nope.message], [false, "unknown request 'nonsense'"]);
    await finish(c);
  },

  // A line without an instruction moves to the next one that has one; a
  // line past the end is unverified; conditions and hit conditions decide.
  async breakpoints() {
    const c = start();
    const source = { path: path.join(work, 'nested.dvl') };
    let answer;
    await launch(c, nested, async () => {
      answer = await c.request('setBreakpoints', {
        source, breakpoints: [{ line: 12 }, { line: 40 }, { line: 9, condition: 's40 == 01' }],
      });
    });
    assert.deepStrictEqual(answer.body.breakpoints.map((b) => [b.verified, b.line, b.instructionReference, b.message]), [
      [true, 13, '0x008', undefined],
      [false, 40, undefined, 'no instruction on this line or after it'],
      [false, 9, '0x005', "'s40' is no register here"],
    ]);
    assert.deepStrictEqual(await stopped(c), { reason: 'entry', threadId: 1, allThreadsStopped: true });
    assert.deepStrictEqual(await where(c), [['start', 4, '0x000']]);
    assert.deepStrictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.deepStrictEqual(await where(c), [['inner', 13, '0x008'], ['outer', 9, '0x005'], ['loop', 5, '0x001']]);
    assert.strictEqual(await evaluate(c, 'counter'), '01');

    // Every second hit.
    await c.request('setBreakpoints', { source, breakpoints: [{ line: 13, hitCondition: '%2' }] });
    assert.strictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.strictEqual(await evaluate(c, 'counter'), '25');
    await step(c, 'continue');
    assert.strictEqual(await evaluate(c, 'counter'), '49');
    // From the second hit whose condition holds, by the register's name.
    await c.request('setBreakpoints', { source, breakpoints: [{ line: 13, condition: 'counter > 50', hitCondition: '2' }] });
    await step(c, 'continue');
    assert.strictEqual(await evaluate(c, 'counter'), '6D');
    await step(c, 'continue');
    assert.strictEqual(await evaluate(c, 's01'), '7F');
    // The Nth hit only, then the flag tests.
    await c.request('setBreakpoints', { source, breakpoints: [] });
    const f = await c.request('setFunctionBreakpoints', { breakpoints: [{ name: 'outer', hitCondition: '==3' }, { name: 'nowhere' }] });
    assert.deepStrictEqual(f.body.breakpoints.map((b) => [b.verified, b.line, b.message]), [
      [true, 8, undefined], [false, undefined, "'nowhere' is no label of the program"]]);
    assert.strictEqual((await step(c, 'continue')).reason, 'function breakpoint');
    assert.deepStrictEqual((await where(c))[0], ['outer', 8, '0x004']);
    assert.strictEqual(await evaluate(c, 'counter'), 'B4');
    // C before line 10 comes from ADD counter, 10: the first carry is from FD.
    await c.request('setBreakpoints', { source, breakpoints: [{ line: 10, condition: 'C' }] });
    assert.strictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.deepStrictEqual((await where(c))[0], ['outer', 10, '0x006']);
    assert.strictEqual(await evaluate(c, 'counter'), '0D');
    // Z before line 11 comes from ADD counter, 01: zero first in the 128th round.
    await c.request('setBreakpoints', { source, breakpoints: [{ line: 11, condition: 'Z' }] });
    assert.strictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.strictEqual(await evaluate(c, 'counter'), '00');
    await c.request('setBreakpoints', { source, breakpoints: [{ line: 11, condition: 'NZ' }, { line: 13, condition: 'NC' }] });
    assert.deepStrictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.deepStrictEqual((await where(c))[0], ['inner', 13, '0x008']);
    assert.strictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.deepStrictEqual((await where(c))[0], ['outer', 11, '0x007']);
    await c.request('setBreakpoints', { source, breakpoints: [] });
    await c.request('setFunctionBreakpoints', { breakpoints: [] });
    const i = await c.request('setInstructionBreakpoints', { breakpoints: [{ instructionReference: '0x009' }, { instructionReference: '0x400' }] });
    assert.deepStrictEqual(i.body.breakpoints.map((b) => [b.verified, b.line]), [[true, 14], [false, undefined]]);
    assert.strictEqual((await step(c, 'continue')).reason, 'instruction breakpoint');
    assert.deepStrictEqual((await where(c))[0], ['inner', 14, '0x009']);
    await c.request('setInstructionBreakpoints', { breakpoints: [] });
    await c.request('continue', { threadId: 1 });
    assert.deepStrictEqual((await c.event('exited')).body, { exitCode: 0 });
    await c.event('terminated');
    await finish(c);
  },

  // next over a CALL, stepIn into it, stepOut of a nested call and of the
  // outermost frame.
  async steps() {
    const c = start();
    await launch(c, nested);
    await stopped(c);
    assert.deepStrictEqual(await step(c, 'next'), { reason: 'step', threadId: 1, allThreadsStopped: true });
    assert.deepStrictEqual(await where(c), [['loop', 5, '0x001']]);
    await step(c, 'stepIn');
    assert.deepStrictEqual(await where(c), [['outer', 8, '0x004'], ['loop', 5, '0x001']]);
    await step(c, 'next');
    await step(c, 'stepIn');
    assert.deepStrictEqual(await where(c), [['inner', 13, '0x008'], ['outer', 9, '0x005'], ['loop', 5, '0x001']]);
    await step(c, 'stepOut');
    assert.deepStrictEqual(await where(c), [['outer', 10, '0x006'], ['loop', 5, '0x001']]);
    assert.strictEqual(await evaluate(c, 'counter'), '11');
    await step(c, 'stepOut');
    assert.deepStrictEqual(await where(c), [['loop', 6, '0x002']]);
    assert.strictEqual(await evaluate(c, 'counter'), '12');
    await step(c, 'next');
    assert.deepStrictEqual(outputs(c), ['16 01 12\n']);
    await step(c, 'next');
    await step(c, 'next');  // over the whole call
    assert.deepStrictEqual(await where(c), [['loop', 6, '0x002']]);
    assert.strictEqual(await evaluate(c, 'counter'), '24');
    // In the outermost frame stepOut runs as continue, to the end.
    await c.request('stepOut', { threadId: 1 });
    assert.deepStrictEqual((await c.event('exited')).body, { exitCode: 0 });
    const r = await c.request('next', { threadId: 1 });
    assert.deepStrictEqual([r.success, r.message], [false, 'the run has ended']);
    await finish(c);
  },

  // A breakpoint in the service routine, its frames, a data breakpoint on
  // the port it writes, and steps back over the interrupt.
  async interrupt() {
    const c = start();
    await launch(c, interrupt, async () => {
      await c.request('setBreakpoints', { source: { path: path.join(work, 'interrupt.dvl') }, breakpoints: [{ line: 8 }] });
    });
    await stopped(c);
    assert.strictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.deepStrictEqual(await where(c), [['isr', 8, '0x3F0'], ['interrupt', 4, '0x001']]);
    assert.deepStrictEqual(await variables(c, 4), [['0', '001']]);
    assert.deepStrictEqual(await variables(c, 2), [['Z', '0'], ['C', '0'], ['IE', '0']]);
    assert.deepStrictEqual(await variables(c, 3), []);
    // Back over the jump at the vector and the interrupt itself.
    await step(c, 'stepBack');
    assert.deepStrictEqual(await where(c), [['isr', 12, '0x3FF'], ['interrupt', 4, '0x001']]);
    await step(c, 'stepBack');
    assert.deepStrictEqual(await where(c), [['main', 4, '0x001']]);
    assert.deepStrictEqual(await variables(c, 2), [['Z', '0'], ['C', '0'], ['IE', '1']]);
    await step(c, 'stepBack');
    assert.deepStrictEqual(await where(c), [['main', 6, '0x003']]);
    // next takes the jump; the next one steps over the interrupt taken at
    // that step and stops at the interrupted instruction before it runs.
    await step(c, 'next');
    await c.request('setBreakpoints', { source: { path: path.join(work, 'interrupt.dvl') }, breakpoints: [] });
    await step(c, 'next');
    assert.deepStrictEqual(await where(c), [['main', 4, '0x001']]);
    assert.strictEqual(await evaluate(c, 'ticks'), '01');
    assert.deepStrictEqual(outputs(c), ['14 05 01\n']);
    assert.deepStrictEqual(await variables(c, 3), [['port_05', '01']]);
    // Back into the routine and forwards again: the event is not sent twice.
    for (let k = 0; k < 3; ++k) await step(c, 'stepBack');
    assert.deepStrictEqual((await where(c))[0], ['isr', 8, '0x3F0']);
    for (let k = 0; k < 3; ++k) await step(c, 'next');
    assert.deepStrictEqual(await where(c), [['main', 4, '0x001']]);
    assert.deepStrictEqual(outputs(c), []);
    // A data breakpoint on the port: a second interrupt must come first.
    const info = await c.request('dataBreakpointInfo', { variablesReference: 3, name: 'port_05' });
    assert.deepStrictEqual(info.body, { dataId: 'port:05', description: 'output port 05', accessTypes: ['write'], canPersist: true });
    await c.request('setDataBreakpoints', { breakpoints: [{ dataId: 'port:05', accessType: 'write' }] });
    await c.request('setVariable', { variablesReference: 2, name: 'IE', value: '1' });
    const irq = await c.request('setVariable', { variablesReference: 2, name: 'Z', value: '1' });
    assert.deepStrictEqual(irq.body, { value: '1', variablesReference: 0 });
    // No request is pending: the run goes to its end.
    await c.request('continue', { threadId: 1 });
    assert.deepStrictEqual((await c.event('exited')).body, { exitCode: 0 });
    await finish(c);
  },

  async data_breakpoints() {
    const d = start();
    await launch(d, { program: 'interrupt.dvl', stimulus: 'interrupt.txt', cycles: 1000, stopOnEntry: true }, async () => {
      const info = await d.request('dataBreakpointInfo', { variablesReference: 1, name: 's02 (ticks)' });
      assert.deepStrictEqual(info.body.dataId, 'register:02');
      const set = await d.request('setDataBreakpoints', {
        breakpoints: [{ dataId: 'port:05', accessType: 'write' }, { dataId: 'register:02' }, { dataId: 'register:40' }],
      });
      assert.deepStrictEqual(set.body.breakpoints.map((b) => b.verified), [true, true, false]);
    });
    await stopped(d);
    // After the ADD that writes ticks, then after the OUTPUT to port 05.
    assert.strictEqual((await step(d, 'continue')).reason, 'data breakpoint');
    assert.deepStrictEqual((await where(d))[0], ['isr', 9, '0x3F1']);
    assert.strictEqual((await step(d, 'continue')).reason, 'data breakpoint');
    assert.deepStrictEqual((await where(d))[0], ['isr', 10, '0x3F2']);
    assert.deepStrictEqual(await variables(d, 3), [['port_05', '01']]);
    // reverseContinue goes back to the stop after the ADD.
    assert.strictEqual((await step(d, 'reverseContinue')).reason, 'data breakpoint');
    assert.deepStrictEqual((await where(d))[0], ['isr', 9, '0x3F1']);
    // and with none left before it, to the oldest instruction.
    await d.request('setDataBreakpoints', { breakpoints: [] });
    assert.strictEqual((await step(d, 'reverseContinue')).reason, 'step');
    assert.deepStrictEqual(await where(d), [['000', 3, '0x000']]);
    await finish(d);
  },

  async variables() {
    const c = start();
    await launch(c, nested);
    await stopped(c);
    for (let k = 0; k < 5; ++k) await step(c, 'stepIn');
    const registers = await variables(c, 1);
    assert.strictEqual(registers.length, 32);
    assert.deepStrictEqual(registers.slice(0, 3), [['s00', '00'], ['s01 (counter)', '11'], ['s02', '00']]);
    assert.deepStrictEqual(registers[31], ['s1F', '00']);
    assert.deepStrictEqual(await variables(c, 4), [['0', '006'], ['1', '002']]);
    assert.deepStrictEqual(await c.request('scopes', { frameId: 1 }).then((r) => r.body.scopes.map((s) => [s.name, s.variablesReference])),
      [['Registers', 1], ['Flags', 2], ['Ports', 3], ['Stack', 4]]);
    assert.strictEqual(await evaluate(c, 'out_port'), '01');
    assert.strictEqual(await evaluate(c, 'inner'), '008');
    assert.strictEqual(await evaluate(c, 'S01'), '11');
    assert.strictEqual(await evaluate(c, 'nothing'), "error: 'nothing' is no register, constant or label");
    const set = await c.request('setVariable', { variablesReference: 1, name: 's01 (counter)', value: '7E' });
    assert.deepStrictEqual(set.body, { value: '7E', variablesReference: 0 });
    assert.strictEqual(await evaluate(c, 'counter'), '7E');
    const bad = await c.request('setVariable', { variablesReference: 1, name: 'counter', value: '123' });
    assert.deepStrictEqual([bad.success, bad.message], [false, 'a register takes two hex digits']);
    const flag = await c.request('setVariable', { variablesReference: 2, name: 'C', value: '2' });
    assert.deepStrictEqual([flag.success, flag.message], [false, 'a flag takes 0 or 1']);
    await c.request('setVariable', { variablesReference: 2, name: 'C', value: '1' });
    assert.deepStrictEqual(await variables(c, 2), [['Z', '0'], ['C', '1'], ['IE', '0']]);
    // The history starts again at a change by hand.
    await step(c, 'stepBack');
    assert.deepStrictEqual((await where(c))[0], ['inner', 14, '0x009']);
    await step(c, 'stepIn');
    await step(c, 'stepIn');
    assert.strictEqual(await evaluate(c, 'counter'), '7F');
    await step(c, 'stepBack');
    assert.deepStrictEqual((await where(c))[0], ['outer', 10, '0x006']);
    const d = await c.request('disassemble', { memoryReference: '0x000', instructionOffset: 0, instructionCount: 3 });
    assert.deepStrictEqual(d.body.instructions, [
      { address: '0x000', instructionBytes: '00100', instruction: 'LOAD s01, 00', symbol: 'start', location: { name: 'nested.dvl', path: 'nested.dvl' }, line: 4 },
      { address: '0x001', instructionBytes: '36004', instruction: 'CALL 004', symbol: 'loop', location: { name: 'nested.dvl', path: 'nested.dvl' }, line: 5 },
      { address: '0x002', instructionBytes: '22101', instruction: 'OUTPUT s01, 01', location: { name: 'nested.dvl', path: 'nested.dvl' }, line: 6 },
    ]);
    const edge = await c.request('disassemble', { memoryReference: '0x3FF', instructionCount: 2 });
    assert.deepStrictEqual(edge.body.instructions.map((i) => [i.address, i.presentationHint]), [['0x3FF', undefined], ['0x400', 'invalid']]);
    await finish(c);
  },

  // A fault stops with its text; continue then ends the run with status 1.
  async fault() {
    const c = start();
    await launch(c, { program: 'fault.dvl' });
    assert.deepStrictEqual(await stopped(c), {
      reason: 'exception', threadId: 1, allThreadsStopped: true,
      text: 'fault at cycle 0, address 000: RETURN pops from an empty stack',
      description: 'fault at cycle 0, address 000: RETURN pops from an empty stack',
    });
    await c.request('continue', { threadId: 1 });
    assert.deepStrictEqual((await c.event('exited')).body, { exitCode: 1 });
    await c.event('terminated');
    await finish(c);
  },

  // An image has no source: frames point into a disassembly that the
  // source request gives, one line per address.
  async image() {
    const words = ['00105', '34000'];
    while (words.length < 1024) words.push('00000');
    fs.writeFileSync(path.join(work, 'loop.hex'), words.join('\r\n') + '\r\n');
    const c = start();
    await launch(c, { program: 'loop.hex', stopOnEntry: true }, async () => {
      const b = await c.request('setBreakpoints', { source: { name: 'loop.hex (disassembly)', sourceReference: 1 }, breakpoints: [{ line: 2 }] });
      assert.deepStrictEqual(b.body.breakpoints.map((x) => [x.verified, x.line]), [[true, 2]]);
    });
    await stopped(c);
    const t = await c.request('stackTrace', { threadId: 1 });
    assert.deepStrictEqual(t.body.stackFrames, [{ id: 1, name: '000', line: 1, column: 1, instructionPointerReference: '0x000',
      source: { name: 'loop.hex (disassembly)', sourceReference: 1 } }]);
    const s = await c.request('source', { sourceReference: 1 });
    const lines = s.body.content.split('\n');
    assert.deepStrictEqual(lines.slice(0, 3), ['000  00105  LOAD s01, 05', '001  34000  JUMP 000', '002  00000  LOAD s00, 00']);
    assert.strictEqual(lines.length, 1025);
    assert.strictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.deepStrictEqual(await where(c), [['001', 2, '0x001']]);
    await finish(c);

    // With its map, the image has the source's lines and names again.
    const map = {
      version: 1, program: 'loop', source: 'loop.dvl',
      addresses: [{ address: '000', code: '00105', line: 2, label: 'top', statement: 'LOAD count, 05' },
        { address: '001', code: '34000', line: 3, label: null, statement: 'JUMP top' }],
      labels: [{ name: 'top', value: '000', line: 2, column: 1 }], constants: [],
      registers: [{ name: 'count', value: 's01', line: 1, column: 14 }], max_call_depth: 0,
    };
    fs.writeFileSync(path.join(work, 'loop.map.json'), JSON.stringify(map));
    fs.writeFileSync(path.join(work, 'loop.dvl'), 'NAMEREG s01, count\ntop:  LOAD count, 05\n      JUMP top\n');
    const m = start();
    await launch(m, { program: 'loop.hex', map: 'loop.map.json', stopOnEntry: true }, async () => {
      const b = await m.request('setBreakpoints', { source: { path: path.join(work, 'loop.dvl') }, breakpoints: [{ line: 3 }] });
      assert.deepStrictEqual(b.body.breakpoints.map((x) => [x.verified, x.line]), [[true, 3]]);
    });
    await stopped(m);
    assert.strictEqual((await step(m, 'continue')).reason, 'breakpoint');
    const t2 = await m.request('stackTrace', { threadId: 1 });
    assert.deepStrictEqual(t2.body.stackFrames.map((f) => [f.name, f.line, f.source.name]), [['top', 3, 'loop.dvl']]);
    assert.strictEqual(await evaluate(m, 'count'), '05');
    const bad = await m.request('source', { sourceReference: 1 });
    assert.strictEqual(bad.success, false);
    await finish(m);
  },

  // The history reaches over a million instructions back: checkpoints every
  // 65536 instructions, twenty kept. At round 600000 (instruction 2,400,000)
  // the oldest is at instruction 17 * 65536 = 1,114,112, round 278528.
  async history() {
    const c = start();
    const source = { path: path.join(work, 'counter.dvl') };
    await launch(c, { program: 'counter.dvl', stopOnEntry: true, cycles: 1e8 }, async () => {
      await c.request('setBreakpoints', { source, breakpoints: [{ line: 2, hitCondition: '==600000' }] });
    });
    await stopped(c);
    assert.strictEqual((await step(c, 'continue')).reason, 'breakpoint');
    assert.deepStrictEqual([await evaluate(c, 's02'), await evaluate(c, 's01'), await evaluate(c, 's00')], ['09', '27', 'C0']);
    await c.request('setBreakpoints', { source, breakpoints: [] });
    assert.strictEqual((await step(c, 'reverseContinue')).reason, 'step');
    assert.deepStrictEqual(await where(c), [['loop', 2, '0x000']]);
    assert.deepStrictEqual([await evaluate(c, 's02'), await evaluate(c, 's01'), await evaluate(c, 's00')], ['04', '40', '00']);
    // No further back than that.
    await step(c, 'stepBack');
    assert.strictEqual(await evaluate(c, 's01'), '40');
    // A breakpoint in the history: the last round before the present that has s00 == 10.
    await step(c, 'stepIn');
    await c.request('setBreakpoints', { source, breakpoints: [{ line: 5, condition: 's00 == 10' }] });
    for (let k = 0; k < 3; ++k) await step(c, 'continue');
    assert.deepStrictEqual([await evaluate(c, 's01'), await evaluate(c, 's00')], ['42', '10']);
    assert.strictEqual((await step(c, 'reverseContinue')).reason, 'breakpoint');
    assert.deepStrictEqual([await evaluate(c, 's01'), await evaluate(c, 's00')], ['41', '10']);
    await finish(c);
  },

  // pause stops a long run; terminate ends it.
  async pause() {
    const c = start();
    await launch(c, { program: 'nested.dvl', cycles: 1e15 });
    await new Promise((r) => setTimeout(r, 300));
    const p = await c.request('pause', { threadId: 1 });
    assert.strictEqual(p.success, true);
    assert.strictEqual((await stopped(c)).reason, 'pause');
    outputs(c);
    const t = await c.request('terminate', {});
    assert.strictEqual(t.success, true);
    assert.deepStrictEqual((await c.event('exited')).body, { exitCode: 0 });
    await c.event('terminated');
    await finish(c);
  },

  // A malformed frame ends the session with status 2; an end of input with 0.
  async framing() {
    const c = start();
    c.sendRaw('Content-Length: 2\r\n\r\n{]');
    assert.strictEqual(await c.closed, 2);
    const d = start();
    assert.strictEqual(await d.close(), 0);
    // A length past the largest message, and a malformed header that arrives
    // while the program runs, end the session alike.
    const big = start();
    big.sendRaw('Content-Length: 100000000\r\n\r\n{}');
    assert.strictEqual(await big.closed, 2);
    const running = start();
    await launch(running, { program: 'counter.dvl', cycles: 1e15 });
    await new Promise((r) => setTimeout(r, 200));
    running.sendRaw('Content-Type: text\r\n\r\n{}');
    assert.strictEqual(await running.closed, 2);
  },

  // A run without debugging stops neither on entry nor at a breakpoint.
  async no_debug() {
    const c = start();
    await launch(c, { ...nested, noDebug: true }, async () => {
      const set = await c.request('setBreakpoints', { source: { path: path.join(work, 'nested.dvl') }, breakpoints: [{ line: 13 }] });
      assert.deepStrictEqual(set.body.breakpoints.map((b) => [b.verified, b.message]),
                             [[false, 'a run without debugging stops at no breakpoint']]);
      const f = await c.request('setFunctionBreakpoints', { breakpoints: [{ name: 'outer' }] });
      assert.strictEqual(f.body.breakpoints[0].verified, false);
    });
    assert.deepStrictEqual((await c.event('exited')).body, { exitCode: 0 });
    await c.event('terminated');
    assert.strictEqual(c.takeEvents('stopped').length, 0);
    await finish(c);
  },

  // A client that counts lines and columns from 0 gets its own numbers back.
  async numbering() {
    const c = start();
    await c.request('initialize', { adapterID: 'vorel2', linesStartAt1: false, columnsStartAt1: false });
    assert.strictEqual((await c.request('launch', nested)).success, true);
    await c.event('initialized');
    const source = { path: path.join(work, 'nested.dvl') };
    const set = await c.request('setBreakpoints', { source, breakpoints: [{ line: 11 }, { line: 39 }] });
    assert.deepStrictEqual(set.body.breakpoints.map((b) => [b.verified, b.line, b.instructionReference]), [
      [true, 12, '0x008'], [false, 39, undefined]]);
    const f = await c.request('setFunctionBreakpoints', { breakpoints: [{ name: 'outer' }] });
    assert.strictEqual(f.body.breakpoints[0].line, 7);
    await c.request('configurationDone');
    await stopped(c);
    const t = await c.request('stackTrace', { threadId: 1 });
    assert.deepStrictEqual(t.body.stackFrames.map((fr) => [fr.name, fr.line, fr.column]), [['start', 3, 0]]);
    const d = await c.request('disassemble', { memoryReference: '0x000', instructionCount: 1 });
    assert.strictEqual(d.body.instructions[0].line, 3);
    await step(c, 'continue');
    assert.deepStrictEqual(await where(c), [['outer', 7, '0x004'], ['loop', 4, '0x001']]);
    await finish(c);
  },

  // Envelopes of the wrong shape: what is no request passes unanswered, a
  // request with fields of the wrong type is answered, and the session goes on.
  async envelopes() {
    const c = start();
    const frame = (body) => 'Content-Length: ' + body.length + '\r\n\r\n' + body;
    for (const body of ['[1]', '"x"', '7', '{"type":5}', '{"type":"event","event":"x"}']) {
      c.sendRaw(frame(body));
    }
    c.sendRaw(frame('{"seq":"x","type":"request","command":"threads"}'));
    const threads = await c.next((m) => m.type === 'response', 'the response to threads');
    assert.deepStrictEqual([threads.request_seq, threads.command, threads.success], [0, 'threads', true]);
    c.sendRaw(frame('{"seq":41,"type":"request","command":5}'));
    const nameless = await c.next((m) => m.request_seq === 41, 'the response to 41');
    assert.deepStrictEqual([nameless.command, nameless.success, nameless.message],
                           ['', false, "a request needs a 'command' string"]);
    c.sendRaw(frame('{"seq":42,"type":"request","command":"launch","arguments":5}'));
    const launch = await c.next((m) => m.request_seq === 42, 'the response to 42');
    assert.strictEqual(launch.success, false);
    assert.match(launch.message, /^malformed arguments: /);
    c.sendRaw(frame('{"seq":43,"type":"request","command":"launch","arguments":{"program":7}}'));
    assert.strictEqual((await c.next((m) => m.request_seq === 43, 'the response to 43')).success, false);
    assert.strictEqual(c.messages.length, 0, JSON.stringify(c.messages));
    assert.strictEqual((await c.request('threads')).success, true);
    assert.strictEqual(await c.close(), 0);
  },
};

(async () => {
  if (!scenarios[scenario]) throw new Error('no scenario ' + scenario);
  await scenarios[scenario]();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});

// A debug adapter client of the tests' own: it starts `vorel2-sim --dap`
// (through wine for a Windows build), speaks the protocol to it over a pipe
// as an editor does, and hands each response and event to the test.
'use strict';
const { spawn } = require('child_process');

class DapClient {
  constructor(command, args, cwd) {
    this.child = spawn(command, args, { cwd, stdio: ['pipe', 'pipe', 'pipe'] });
    this.buffer = Buffer.alloc(0);
    this.messages = [];
    this.waiters = [];
    this.seq = 0;
    this.stderr = '';
    this.exitCode = null;
    this.closed = new Promise((resolve) => this.child.on('close', (code) => {
      this.exitCode = code;
      resolve(code);
      this.wake();
    }));
    this.child.stdout.on('data', (chunk) => this.take(chunk));
    this.child.stderr.on('data', (chunk) => { this.stderr += chunk; });
  }

  take(chunk) {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    for (;;) {
      const end = this.buffer.indexOf('\r\n\r\n');
      if (end < 0) return;
      const header = this.buffer.subarray(0, end).toString('latin1');
      const match = /Content-Length: (\d+)/.exec(header);
      if (!match) throw new Error('a header without Content-Length: ' + header);
      const size = Number(match[1]);
      if (this.buffer.length < end + 4 + size) return;
      const body = this.buffer.subarray(end + 4, end + 4 + size).toString('utf8');
      this.buffer = this.buffer.subarray(end + 4 + size);
      this.messages.push(JSON.parse(body));
      this.wake();
    }
  }

  wake() {
    const waiters = this.waiters;
    this.waiters = [];
    for (const w of waiters) w();
  }

  sendRaw(text) { this.child.stdin.write(text); }

  send(command, args) {
    const message = { seq: ++this.seq, type: 'request', command };
    if (args !== undefined) message.arguments = args;
    const body = Buffer.from(JSON.stringify(message), 'utf8');
    this.child.stdin.write('Content-Length: ' + body.length + '\r\n\r\n');
    this.child.stdin.write(body);
    return message.seq;
  }

  // The first message not yet taken that `test` accepts; messages before it
  // stay for later takes.
  async next(test, what, timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const i = this.messages.findIndex(test);
      if (i >= 0) return this.messages.splice(i, 1)[0];
      if (this.exitCode !== null) throw new Error('the adapter ended before ' + what + '; stderr: ' + this.stderr);
      if (Date.now() > deadline) {
        throw new Error('no ' + what + ' within ' + timeoutMs + ' ms; waiting: ' + JSON.stringify(this.messages).slice(0, 2000));
      }
      await new Promise((resolve) => {
        this.waiters.push(resolve);
        setTimeout(resolve, 50);
      });
    }
  }

  // Sends a request and waits for its response.
  async request(command, args) {
    const seq = this.send(command, args);
    return this.next((m) => m.type === 'response' && m.request_seq === seq, 'the response to ' + command);
  }

  async event(name, timeoutMs) {
    return this.next((m) => m.type === 'event' && m.event === name, 'a ' + name + ' event', timeoutMs);
  }

  // The events of a kind taken so far, in order, removed from the queue.
  takeEvents(name) {
    const taken = this.messages.filter((m) => m.type === 'event' && m.event === name);
    this.messages = this.messages.filter((m) => !(m.type === 'event' && m.event === name));
    return taken;
  }

  close() {
    this.child.stdin.end();
    return this.closed;
  }
}

module.exports = { DapClient };

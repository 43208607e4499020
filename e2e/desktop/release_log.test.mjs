// The page's release log in the real shell: console output, an uncaught error, an unhandled
// rejection, failed requests and a failed image load reach the shell's log file as page records,
// with every secret of the page's texts redacted before it left the page.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { pageProcessCrashed, pageProcesses, readShellLog, shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const jwt = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.c2lnbmF0dXJlLXZhbHVl";
const secrets = [
  "hunter2",
  "ana.lopez@studio.example",
  "abc.def-ghi",
  "tok-uncaught-1",
  jwt,
  "k-secret-1",
  "k-secret-2",
  "sig-secret-3",
  "ana-lopez",
];

let home;
let driver;
let session;

before(async () => {
  home = await shellHome();
  ({ driver, session } = await startShell(home));
});

after(() => stopShell({ session, driver, home }));

// The page's records: "[date][time][webview][LEVEL] +<ms>ms <text>".
async function pageRecords() {
  const { text } = await readShellLog(home);
  return text.split("\n").filter((line) => line.includes("[webview]"));
}

test("the release log announces itself and describes the renderer at start", async () => {
  const records = await waitFor("the renderer description", async () => {
    const lines = await pageRecords();
    return lines.some((line) => line.includes("[renderer] canvas2d=")) && lines;
  });
  assert.ok(
    records.some((line) =>
      /\[webview\]\[INFO\] \+\d+ms \[release-log\] webview bridge up origin=http:\/\/localhost:17421 path=\/ visibility=visible$/.test(
        line,
      ),
    ),
    records.join("\n"),
  );
  assert.ok(
    records.some((line) => /\[INFO\] \+\d+ms \[renderer\] ua="[^"]+" cores=\d+ /.test(line)),
    records.join("\n"),
  );
});

test("console lines, an uncaught error, a rejection, failed requests and a failed load arrive redacted", async () => {
  await session.executeScript(
    `const jwt = arguments[0];
     console.error("[e2e] sign-in failed for ana.lopez@studio.example password: hunter2");
     console.warn("[e2e] header Authorization: Bearer abc.def-ghi");
     console.info("[e2e] informational, stays in the page");
     setTimeout(() => { throw new Error("[e2e] uncaught token=tok-uncaught-1"); }, 0);
     Promise.reject(new Error("[e2e] rejected " + jwt));
     fetch("/api/e2e?apikey=k-secret-1", { method: "post" }).catch(() => {});
     fetch("http://127.0.0.1:9/rest/v1/shots?select=*&apikey=k-secret-2").catch(() => {});
     const image = document.createElement("img");
     image.src = "https://cdn.example.invalid/people/ana-lopez.png?sig=sig-secret-3";
     document.body.append(image);`,
    [jwt],
  );
  const expected = [
    /\[ERROR\] \+\d+ms console\.error \[e2e\] sign-in failed for \[email\] password=\[redacted\]$/,
    /\[WARN\] \+\d+ms console\.warn \[e2e\] header Authorization=\[redacted\] \[redacted\]$/,
    /\[ERROR\] \+\d+ms window\.onerror Error: \[e2e\] uncaught token=\[redacted\]/,
    /\[ERROR\] \+\d+ms unhandledrejection Error: \[e2e\] rejected \[jwt\]/,
    /\[WARN\] \+\d+ms fetch POST http:\/\/localhost:17421\/api\/e2e -> 405$/,
    /\[ERROR\] \+\d+ms fetch GET http:\/\/127\.0\.0\.1:9\/rest\/v1\/shots rejected: TypeError: /,
    /\[ERROR\] \+\d+ms resource error img https:\/\/cdn\.example\.invalid\/people\/~\.png$/,
  ];
  const records = await waitFor(
    "every line of the page in the shell's log",
    async () => {
      const lines = await pageRecords();
      return expected.every((pattern) => lines.some((line) => pattern.test(line))) && lines;
    },
    { timeoutMs: 60_000 },
  ).catch(async (error) => {
    throw new Error(`${error.message}; the page's records:\n${(await pageRecords()).join("\n")}`);
  });
  const { text } = await readShellLog(home);
  for (const secret of secrets) assert.ok(!text.includes(secret), `the log holds "${secret}"`);
  assert.ok(!records.some((line) => line.includes("informational, stays in the page")));
});

// Last: it takes the page away.
test("a page process that dies is recorded as a crash of its window's page", async () => {
  const pids = await pageProcesses(home);
  assert.ok(pids.length > 0, "the shell runs a page process");
  for (const pid of pids) process.kill(pid, "SIGKILL");
  await waitFor("the crash in the shell's log", async () => pageProcessCrashed.test((await readShellLog(home)).text));
  assert.match((await readShellLog(home)).text, /the page process of window "main" crashed/);
});

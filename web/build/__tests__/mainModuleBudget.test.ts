// @vitest-environment node
// A real build of a small page: the budget passes a main module within its limit and fails the
// build, naming the file, its size and the limit, once the module outgrows it. The build runs in
// its own process, as the page's build does; the bundler's native side does not load in a test's
// VM context.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";

import { mainModuleRefusal } from "../mainModuleBudget.ts";

const root = mkdtempSync(join(tmpdir(), "main-module-budget-"));
afterAll(() => rmSync(root, { recursive: true, force: true }));

writeFileSync(join(root, "index.html"), '<!doctype html><div id="root"></div><script type="module" src="./main.js"></script>');
// Random-looking text, so the minifier cannot shrink it: the module stays just above 20,000 bytes.
const filler = Array.from({ length: 4000 }, (_, i) => ((i * 2654435761) % 4294967296).toString(36)).join("");
writeFileSync(join(root, "main.js"), `document.getElementById("root").textContent = ${JSON.stringify(filler.slice(0, 20_000))};`);

const vite = join(import.meta.dirname, "../../node_modules/.bin/vite");
const plugin = join(import.meta.dirname, "../mainModuleBudget.ts");

function buildWithLimit(limit: number) {
  const config = join(root, `vite.config.${limit}.mjs`);
  writeFileSync(
    config,
    `import { mainModuleBudget } from ${JSON.stringify(plugin)};\n` +
      `export default { plugins: [mainModuleBudget(${limit})], build: { outDir: "dist-${limit}", emptyOutDir: true } };\n`,
  );
  const run = spawnSync(vite, ["build", "--config", config, "--logLevel", "error"], { cwd: root, encoding: "utf8" });
  return { status: run.status, output: `${run.stdout}${run.stderr}` };
}

describe("the main module budget", () => {
  it("lets a main module within the limit through", () => {
    const run = buildWithLimit(40_000);
    expect(run.output).toBe("");
    expect(run.status).toBe(0);
  });

  it("fails the build past the limit, naming the file, its size and the limit", () => {
    const run = buildWithLimit(20_000);
    expect(run.status).not.toBe(0);
    expect(run.output).toMatch(/web build: the main module assets\/index-[\w-]+\.js is 20,\d{3} bytes, over its limit of 20,000 bytes/);
  });

  it.each([
    [999_999, null],
    [1_000_000, null],
    [1_000_001, "the main module assets/index.js is 1,000,001 bytes, over its limit of 1,000,000 bytes"],
  ])("a main module of %i bytes against a limit of 1,000,000: %s", (bytes, refusal) => {
    const text = mainModuleRefusal("assets/index.js", bytes, 1_000_000);
    if (refusal === null) expect(text).toBeNull();
    else expect(text).toContain(refusal);
  });
});

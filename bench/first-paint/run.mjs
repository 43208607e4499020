// Shell start to first paint and to a usable screen, for the application's page and for a
// one-line page in the same shell (the baseline), cold (a new home: no web-view caches) and warm
// (the same home started again). BASELINE_SHELL names a second build of the shell to time beside
// this one (the same page in an older shell, say). See README.md.
import path from "node:path";

const root = path.resolve(import.meta.dirname, "../..");
const build = path.join(root, "build");
process.env.REELMARK_SHELL ??= path.join(build, "shell/reelmark");
const { Driver, shellHome } = await import("../../e2e/desktop/harness.mjs");

const rounds = Number(process.env.ROUNDS ?? 5);
const signInUsable = "!!document.querySelector('input[type=email]:not([disabled])')";
const pages = [
  { name: "application page", binary: process.env.REELMARK_SHELL, usable: signInUsable },
  ...(process.env.BASELINE_SHELL
    ? [{ name: "application page, baseline shell", binary: process.env.BASELINE_SHELL, usable: signInUsable }]
    : []),
  {
    name: "blank page",
    binary: path.join(build, "bench/first-paint/reelmark_bench_blank_page_shell"),
    usable: "document.body !== null && document.body.textContent.includes('Reelmark')",
  },
];

// The page's clock as wall time: when it first painted and, polled, when it became usable.
const probe = (usable) =>
  `const paint = performance.getEntriesByName("first-contentful-paint")[0];` +
  `return { origin: performance.timeOrigin, now: performance.now(), paint: paint ? paint.startTime : null, usable: ${usable} };`;

async function measure(page, home, driver) {
  const started = Date.now();
  const session = await driver.openSession({ binary: page.binary });
  try {
    for (;;) {
      const state = await session.executeScript(probe(page.usable)).catch(() => null);
      if (state?.usable && state.paint !== null) {
        return { paint: state.origin + state.paint - started, usable: state.origin + state.now - started };
      }
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  } finally {
    await session.end();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = Object.fromEntries(pages.map((page) => [page.name, { cold: [], warm: [] }]));
for (let round = 0; round < rounds; round += 1) {
  for (const page of pages) {
    const home = await shellHome();
    const driver = await Driver.start(home);
    try {
      results[page.name].cold.push(await measure(page, home, driver));
      results[page.name].warm.push(await measure(page, home, driver));
    } finally {
      await driver.stop();
      await home.remove();
    }
  }
}

console.log(`medians of ${rounds} starts, ms after the shell was started`);
console.log("| page | start | first paint | usable |");
console.log("|---|---|---|---|");
for (const page of pages) {
  for (const start of ["cold", "warm"]) {
    const runs = results[page.name][start];
    console.log(
      `| ${page.name} | ${start} | ${Math.round(median(runs.map((r) => r.paint)))} | ${Math.round(median(runs.map((r) => r.usable)))} |`,
    );
  }
}
const blank = results["blank page"];
for (const page of pages.filter((p) => p.name !== "blank page")) {
  for (const start of ["cold", "warm"]) {
    const runs = results[page.name][start];
    const ratio = (key) => (median(runs.map((r) => r[key])) / median(blank[start].map((r) => r[key]))).toFixed(2);
    console.log(`${start}: ${page.name} / blank = ${ratio("paint")} (first paint), ${ratio("usable")} (usable)`);
  }
}

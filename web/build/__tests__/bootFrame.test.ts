// The shell page paints its frame before the stylesheet arrives, from colours of its own: they
// must be the stylesheet's, or the first paint would jump when the application takes over.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";

const web = join(import.meta.dirname, "../..");
const page = readFileSync(join(web, "index.html"), "utf8");
const colours = readFileSync(join(web, "src/styles/component-colors.css"), "utf8");

// The channels a block of the stylesheet gives one custom property, e.g. "220 6% 7%".
function stylesheetChannels(selector: string, property: string): string | undefined {
  const block = colours.match(new RegExp(`(?:^|\\n)\\s*${selector.replace(/\./g, "\\.")} \\{([^}]*)\\}`))?.[1];
  return block?.match(new RegExp(`${property}:\\s*([^;]+);`))?.[1]?.trim();
}

function bootRule(selector: string): string | undefined {
  return page.match(new RegExp(`\\n\\s*${selector.replace(/\./g, "\\.")} \\{([^}]*)\\}`))?.[1];
}

describe("the shell page's first frame", () => {
  it.each([
    ["html", ".light"],
    ["html.dark", ".dark"],
    ["html.warm", ".warm"],
    ["html.warm.dark", ".warm.dark"],
  ])("%s paints the background and text of the stylesheet's %s", (selector, theme) => {
    const rule = bootRule(selector);
    expect(rule, `${selector} in index.html`).toBeDefined();
    expect(rule).toContain(`background: hsl(${stylesheetChannels(theme, "--background")});`);
    expect(rule).toContain(`color: hsl(${stylesheetChannels(theme, "--foreground")} / 0.45);`);
  });

  it("draws the frame inside the one mount point, which the application replaces", () => {
    const body = page.match(/<body>([\s\S]*)<\/body>/)?.[1]?.trim();
    expect(body).toBe('<div id="root"><div class="rk-boot" role="status" aria-label="Loading">Reelmark</div></div>');
  });
});

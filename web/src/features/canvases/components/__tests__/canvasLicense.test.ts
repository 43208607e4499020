import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";

import { afterEach, describe, expect, it, vi } from "vitest";

const SOURCE = join(import.meta.dirname, "../../../..");

async function licenseKeyBuiltWith(setting: string) {
  vi.resetModules();
  vi.stubEnv("VITE_TLDRAW_LICENSE_KEY", setting);
  return (await import("@/lib/deployment/buildSettings")).CANVAS_LICENSE_KEY;
}

// Every kit editor element of the page, with the text of its props.
function kitEditorsInSource(): { file: string; props: string }[] {
  const found: { file: string; props: string }[] = [];
  for (const entry of readdirSync(SOURCE, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile() || !entry.name.endsWith(".tsx") || entry.parentPath.includes("__tests__")) continue;
    const path = join(entry.parentPath, entry.name);
    for (const match of readFileSync(path, "utf8").matchAll(/<Tldraw\b([^>]*)>/g)) {
      found.push({ file: relative(SOURCE, path), props: match[1]! });
    }
  }
  return found;
}

afterEach(() => vi.unstubAllEnvs());

describe("the canvas kit's license key", () => {
  it.each([
    ["the build's key, trimmed", " tl-key-123 ", "tl-key-123"],
    ["none for an empty setting", "  ", undefined],
  ])("is %s", async (_, setting, expected) => {
    expect(await licenseKeyBuiltWith(setting)).toBe(expected);
  });

  it("is handed to every kit editor of the page", () => {
    const synced = readFileSync(join(SOURCE, "features/canvases/components/syncedCanvasKitProps.ts"), "utf8");
    expect(synced).toMatch(/^\s+licenseKey: CANVAS_LICENSE_KEY,$/m);
    const editors = kitEditorsInSource();
    expect(editors.length).toBeGreaterThanOrEqual(6);
    const withoutKey = editors.filter(({ props }) => !/\{\.\.\.SYNCED_CANVAS_KIT_PROPS\}|licenseKey=\{CANVAS_LICENSE_KEY\}/.test(props));
    expect(withoutKey.map(({ file }) => file)).toEqual([]);
  });
});

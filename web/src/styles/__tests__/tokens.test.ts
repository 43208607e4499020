import { describe, expect, it } from "vitest";
import { loadStylesheets, rootProperties, type RootState } from "@/test/cascade";

const rules = loadStylesheets("tokens.css", "component-colors.css");

const APPEARANCES: Record<string, RootState> = {
  "cold dark": { classes: ["dark"] },
  "cold light": { classes: ["light"] },
  "warm dark": { classes: ["dark", "warm"] },
  "warm light": { classes: ["light", "warm"] },
};

// Columns: cold dark, cold light, warm dark, warm light.
const RESOLVED: [string, string, string, string, string][] = [
  ["--bg-app", "#07080b", "#eaedf1", "#100e0c", "#fbfaf8"],
  ["--bg-body", "#191c1f", "#ffffff", "#181613", "#f6f4f2"],
  ["--bg-shell-chrome", "#07080b", "#eaedf1", "#211f1c", "#f0eeec"],
  ["--bg-elevated", "#191c1f", "#ffffff", "#211f1c", "#f0eeec"],
  ["--bg-secondary-btn", "#191c1f", "#ffffff", "#211f1c", "#f0eeec"],
  ["--bg-secondary-btn-hover", "#222428", "#f3f5f9", "#32302d", "#eae7e5"],
  ["--border", "#2a2d31", "#d2d4d8", "#3d3a37", "#dbd7d4"],
  ["--border-elevated", "#1c1e22", "#d2d4d8", "#3d3a37", "#dbd7d4"],
  ["--border-secondary-btn", "#1c1e22", "#d2d4d8", "#3d3a37", "#dbd7d4"],
  [
    "--shadow-elevated",
    "none",
    "0 1px 2px rgba(0, 0, 0, 0.04), 0 1px 3px rgba(0, 0, 0, 0.04)",
    "none",
    "0 1px 2px rgba(0, 0, 0, 0.04), 0 1px 3px rgba(0, 0, 0, 0.04)",
  ],
  ["--shadow-secondary-btn", "none", "0 1px 2px rgba(0, 0, 0, 0.04)", "none", "0 1px 2px rgba(0, 0, 0, 0.04)"],
  ["--text-pri", "#f0f4f9", "#101215", "#eae7e4", "#201e1b"],
  ["--text-disabled", "#55585c", "#85888d", "#777470", "#87827d"],
  ["--text-link", "#71c5df", "#005b75", "#e1a081", "#8d4a27"],
  ["--text-on-solid-light", "#0a0b0d", "#0a0b0d", "#1a1410", "#1a1410"],
  ["--accent", "#3c93ac", "#00829f", "#be6f47", "#b86a45"],
  ["--accent-hover", "#4aa6c1", "#00708c", "#cc7c55", "#a95a31"],
  ["--accent-pressed", "#167e98", "#60b5cf", "#9a5939", "#ba7d60"],
  ["--accent-text", "#0a0b0d", "#0a0b0d", "#1a1410", "#1a1410"],
  ["--danger-hover", "#ee5c55", "#c9332d", "#e76451", "#c33e2d"],
  ["--success-text", "#ffffff", "#ffffff", "#eae7e4", "#eae7e4"],
  ["--ai", "#a466cd", "#8f4fb9", "#a466cd", "#8f4fb9"],
  ["--presence-online", "#88ba4c", "#67992d", "#8dbf52", "#67992d"],
  ["--presence-online-text", "#88ba4c", "#427500", "#8dbf52", "#427500"],
  ["--chart-series-1", "#ab5906", "#cd7732", "#a35f18", "#bc6a00"],
  ["--color-brand-kodak", "#d4c5b0", "#d4c5b0", "#be6f47", "#b86a45"],
  ["--color-scene-day-9", "#0093c2", "#007ca5", "#0093c2", "#007ca5"],
  ["--warning-rgb", "230 167 80", "230 167 80", "195 154 87", "195 154 87"],
  ["--info-rgb", "62 99 221", "62 99 221", "111 134 166", "111 134 166"],
  ["--doctype-slides-text", "#fda4af", "#be123c", "#fda4af", "#be123c"],
  ["--background", "220 6% 7%", "220 75% 98.4%", "36 12% 8%", "30 18% 96%"],
  ["--primary-foreground", "0 0% 100%", "0 0% 100%", "24 24% 8%", "24 24% 8%"],
  ["--sidebar-background", "225 22.2% 3.5%", "214 20% 93.1%", "36 8% 12%", "30 12% 93%"],
  [
    "--rk-shadow-float",
    "0 4px 20px rgba(0, 0, 0, 0.35), 0 1px 6px rgba(0, 0, 0, 0.2)",
    "0 4px 16px rgba(0, 0, 0, 0.1), 0 1px 4px rgba(0, 0, 0, 0.06)",
    "0 6px 24px rgba(8, 7, 6, 0.45), 0 1px 6px rgba(8, 7, 6, 0.3)",
    "0 4px 16px rgba(60, 50, 40, 0.1), 0 1px 4px rgba(60, 50, 40, 0.06)",
  ],
  ["--rk-canvas-panel", "235 6.8% 13.5%", "0 0% 99%", "235 6.8% 13.5%", "0 0% 99%"],
];

describe("design tokens on the root", () => {
  it.each(RESOLVED)("%s resolves per appearance", (name, ...expected) => {
    const values = Object.values(APPEARANCES).map((state) => rootProperties(rules, state)(name));
    expect(values).toEqual(expected);
  });

  it("has a kodak ramp only in the warm temperature", () => {
    for (const [label, state] of Object.entries(APPEARANCES)) {
      const kodak = rootProperties(rules, state)("--color-kodak-9");
      expect(kodak === undefined, label).toBe(!label.startsWith("warm"));
    }
  });

  it("gives every ramp twelve steps in every appearance", () => {
    const ramps = [
      "teal",
      "red",
      "amber",
      "olive",
      "blue",
      "orange",
      "violet",
      "scene-dawn",
      "scene-day",
      "scene-dusk",
      "scene-night",
      "location-int",
      "location-ext",
    ];
    for (const state of Object.values(APPEARANCES)) {
      const property = rootProperties(rules, state);
      for (const ramp of ramps) {
        for (let step = 1; step <= 12; step += 1) expect(property(`--color-${ramp}-${step}`), `${ramp}-${step}`).toMatch(/^#[0-9a-f]{6}$/);
      }
    }
  });

  it.each([
    ["comfortable", {}, ["24px", "24px", "36px"]],
    ["compact", { "data-rk-density": "compact" }, ["16px", "12px", "30px"]],
  ])("%s density sets card padding, card gap and row height", (_label, attributes, expected) => {
    const property = rootProperties(rules, { classes: ["light", "warm"], attributes });
    expect(["--density-card-padding", "--density-card-gap", "--density-row-height"].map(property)).toEqual(expected);
    expect(property("--space-6")).toBe("24px");
  });
});

import { afterEach, describe, expect, it } from "vitest";

import { blockStyles } from "../blockStyle";

afterEach(() => document.head.replaceChildren());

function page(html: string): Element[] {
  const style = document.createElement("style");
  style.textContent = `
    .page > div { margin-top: 12px; margin-bottom: 4px; }
    .page > .scene-heading { margin-top: 24px; }
    .page > :first-child { margin-top: 0; }
    .page > .band { padding-top: 24px; }`;
  document.head.append(style);
  const root = document.createElement("div");
  root.className = "page";
  root.innerHTML = html;
  document.body.replaceChildren(root);
  return Array.from(root.children);
}

describe("block styles", () => {
  it("reads the first block on its own, so its lost top margin is not taken for its class's", () => {
    const [first, action, heading] = page('<div class="scene-heading"></div><div class="action"></div><div class="scene-heading"></div>');
    const styles = blockStyles();
    expect(styles(first!).marginTop).toBe(0);
    expect(styles(action!)).toEqual({ marginTop: 12, marginBottom: 4, paddingTop: 0 });
    expect(styles(heading!).marginTop).toBe(24);
  });

  it("tells blocks apart by their whole class list", () => {
    const [, plain, banded] = page('<div class="action"></div><div class="action"></div><div class="action band"></div>');
    const styles = blockStyles();
    expect(styles(plain!).paddingTop).toBe(0);
    expect(styles(banded!).paddingTop).toBe(24);
  });
});

import { afterEach, describe, expect, it, vi } from "vitest";

import { glideIntoView } from "../glideIntoView";

afterEach(() => vi.restoreAllMocks());

// A scroller 800 px high at the top of the window, holding an element whose top lies `top` px
// below the scroller's top as it is scrolled now.
function place(top: number) {
  const scroller = document.createElement("div");
  const element = document.createElement("div");
  scroller.append(element);
  document.body.replaceChildren(scroller);
  vi.spyOn(scroller, "getBoundingClientRect").mockReturnValue(new DOMRect(0, 0, 600, 800));
  vi.spyOn(element, "getBoundingClientRect").mockReturnValue(new DOMRect(0, top, 600, 20));
  const scrollBy = vi.fn();
  const scrollIntoView = vi.fn();
  Object.assign(scroller, { scrollBy });
  Object.assign(element, { scrollIntoView });
  return { scroller, element, scrollBy, scrollIntoView };
}

describe("gliding to an element", () => {
  it.each([
    ["far below", 40_000, 40_000 + 10 - 400 - 320],
    ["far above", -30_000, -30_000 + 10 - 400 + 320],
  ])("jumps to where an element %s shows near the edge, then glides to centre it", (_, top, jump) => {
    const { scroller, element, scrollBy, scrollIntoView } = place(top);
    glideIntoView(element, scroller);
    expect(scrollBy).toHaveBeenCalledWith({ top: jump, behavior: "instant" });
    expect(scrollIntoView).toHaveBeenCalledWith({ behavior: "smooth", block: "center" });
  });

  it("brings an element far below to the top when asked to", () => {
    const { scroller, element, scrollBy, scrollIntoView } = place(40_000);
    glideIntoView(element, scroller, "start");
    expect(scrollBy).toHaveBeenCalledWith({ top: 40_000 - 320, behavior: "instant" });
    expect(scrollIntoView).toHaveBeenCalledWith({ behavior: "smooth", block: "start" });
  });

  it("only glides to an element near the centre", () => {
    const { scroller, element, scrollBy, scrollIntoView } = place(600);
    glideIntoView(element, scroller);
    expect(scrollBy).not.toHaveBeenCalled();
    expect(scrollIntoView).toHaveBeenCalledWith({ behavior: "smooth", block: "center" });
  });
});

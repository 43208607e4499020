import { describe, expect, it } from "vitest";

import type { LayoutBlockType, MeasuredBlock } from "../measuredBlock";
import { paginate } from "../paginate";

const LETTER = 864;
const TOP_MARGIN: Partial<Record<LayoutBlockType, number>> = { sceneHeading: 32, action: 16, character: 16, transition: 16, shot: 16 };

// Blocks laid out as the page would: 16 px lines, collapsing top margins, no margin above the first.
function flow(specs: [LayoutBlockType, number][], { measured = true } = {}): MeasuredBlock[] {
  let y = 0;
  return specs.map(([type, lines], index) => {
    const printed = type !== "section" && type !== "synopsis";
    const height = printed && type !== "pageBreak" ? lines * 16 : 0;
    if (index > 0 && height > 0) y += TOP_MARGIN[type] ?? 0;
    const block: MeasuredBlock = { index, type, top: y, height, printed };
    if (measured) block.lineTops = lines > 1 ? Array.from({ length: lines }, (_, line) => line * 16) : [];
    y += height;
    return block;
  });
}

const run = (blocks: MeasuredBlock[], includeContd = false, includeContinuedScenes = false) =>
  paginate(blocks, { pageContentHeight: LETTER, includeContd, includeContinuedScenes });
const starts = (blocks: MeasuredBlock[], includeContd = false) => run(blocks, includeContd).pages.map((page) => page.blockIndex);

describe("paginate", () => {
  it("splits a 60-line action at the top of page 1 after its 54th line", () => {
    const result = run(flow([["action", 60]]));
    expect(result.pages).toEqual([
      { pageNumber: 1, blockIndex: 0, y: 0 },
      { pageNumber: 2, blockIndex: null, y: 864, splitOf: { blockIndex: 0, lineIndex: 54 } },
    ]);
    expect(result.needsLines).toEqual([]);
  });

  it("asks for the line tops of a block it must break and overflows it meanwhile", () => {
    const result = run(flow([["action", 60]], { measured: false }));
    expect(result.needsLines).toEqual([0]);
    expect(result.pages.map((page) => [page.blockIndex, page.y])).toEqual([
      [0, 0],
      [null, 864],
    ]);
  });

  it.each<[string, [LayoutBlockType, number][], (number | null)[]]>([
    // 49 lines end at 784; the next action starts at 800 and two of its lines fit.
    [
      "splits an action when two lines fit",
      [
        ["action", 49],
        ["action", 5],
      ],
      [0, null],
    ],
    // 52 lines end at 832; the next action starts at 848 and only one line fits.
    [
      "moves an action whole when fewer than two lines fit",
      [
        ["action", 52],
        ["action", 5],
      ],
      [0, 1],
    ],
    [
      "moves an action of two lines whole",
      [
        ["action", 49],
        ["action", 2],
        ["action", 2],
      ],
      [0, 2],
    ],
    [
      "moves a heading, a cue and a parenthetical with a speech that cannot break",
      [
        ["action", 48],
        ["sceneHeading", 1],
        ["character", 1],
        ["parenthetical", 1],
        ["dialogue", 2],
      ],
      [0, 1],
    ],
    [
      "leaves a fourth keeper behind",
      [
        ["action", 46],
        ["character", 1],
        ["sceneHeading", 1],
        ["character", 1],
        ["parenthetical", 1],
        ["dialogue", 2],
      ],
      [0, 2],
    ],
    [
      "overflows a block too tall for any page without pulling back a page of keepers",
      [
        ["sceneHeading", 1],
        ["character", 1],
        ["dialogue", 60],
      ],
      [0, null],
    ],
    [
      "moves a heading that does not fit to the next page",
      [
        ["action", 53],
        ["sceneHeading", 1],
      ],
      [0, 1],
    ],
  ])("%s", (_name, specs, expected) => {
    expect(starts(flow(specs))).toEqual(expected);
  });

  it("splits a speech on a page that holds only its heading and cue", () => {
    const result = run(
      flow([
        ["sceneHeading", 1],
        ["character", 1],
        ["dialogue", 70],
      ]),
    );
    expect(result.pages[1]).toEqual({ pageNumber: 2, blockIndex: null, y: 864, splitOf: { blockIndex: 2, lineIndex: 51 } });
  });

  it("overflows an unbreakable block at the top of a page onto empty pages until it fits", () => {
    const blocks: MeasuredBlock[] = [{ index: 0, type: "dualDialogue", top: 0, height: 2000, printed: true, lineTops: [] }];
    expect(run(blocks).pages.map((page) => [page.blockIndex, page.y])).toEqual([
      [0, 0],
      [null, 864],
      [null, 1728],
    ]);
  });

  it("makes room for (MORE) and (CONT'D) in a speech broken across pages", () => {
    const specs: [LayoutBlockType, number][] = [
      ["action", 40],
      ["character", 1],
      ["dialogue", 20],
    ];
    // The speech starts at 672: lines at 672 + 16 l. Without the pair, line 12 (864) starts page 2.
    expect(run(flow(specs)).pages[1]).toEqual({ pageNumber: 2, blockIndex: null, y: 864, splitOf: { blockIndex: 2, lineIndex: 12 } });
    const contd = run(flow(specs), true);
    expect(contd.pages[1]).toEqual({ pageNumber: 2, blockIndex: null, y: 864, splitOf: { blockIndex: 2, lineIndex: 11 } });
    expect(contd.markers).toEqual([{ kind: "contd", blockIndex: 2, height: 32, lineIndex: 11 }]);
  });

  it("never splits a speech without its (MORE): with no room for the mark it moves on with its cue", () => {
    // The speech starts at 832: two of its lines fit, but not two and "(MORE)".
    const specs: [LayoutBlockType, number][] = [
      ["action", 50],
      ["character", 1],
      ["dialogue", 5],
    ];
    const cue = flow(specs)[1]!;
    const result = run(flow(specs), true);
    expect(result.pages[1]).toEqual({ pageNumber: 2, blockIndex: 1, y: cue.top });
    expect(result.markers).toEqual([]);
  });

  it("moves a speech's parenthetical on with a (CONT'D) when its cue stays behind", () => {
    // The second speech, after its parenthetical at 832, ends at 880.
    const specs: [LayoutBlockType, number][] = [
      ["action", 47],
      ["character", 1],
      ["dialogue", 3],
      ["parenthetical", 1],
      ["dialogue", 2],
    ];
    const parenthetical = flow(specs)[3]!;
    const result = run(flow(specs), true);
    expect(result.pages[1]).toEqual({ pageNumber: 2, blockIndex: 3, y: parenthetical.top + 16 });
    expect(result.markers).toEqual([{ kind: "contd", blockIndex: 4, height: 32 }]);
    expect(run(flow(specs)).pages[1]).toEqual({ pageNumber: 2, blockIndex: 3, y: parenthetical.top });
  });

  it("starts a page at the block after a page break, and adds none for a last page break", () => {
    const blocks = flow([
      ["action", 2],
      ["pageBreak", 0],
      ["section", 1],
      ["action", 2],
      ["pageBreak", 0],
    ]);
    expect(run(blocks).pages).toEqual([
      { pageNumber: 1, blockIndex: 0, y: 0 },
      { pageNumber: 2, blockIndex: 3, y: blocks[3]!.top },
    ]);
  });

  it("gives sections and synopses no room", () => {
    const blocks = flow([
      ["action", 50],
      ["section", 3],
      ["synopsis", 2],
      ["action", 3],
    ]);
    expect(blocks[3]!.top).toBe(816);
    expect(starts(blocks)).toEqual([0]);
  });

  it("gives no blocks one page", () => {
    expect(run([]).pages).toEqual([{ pageNumber: 1, blockIndex: null, y: 0 }]);
  });

  it("reserves a (CONTINUED) pair ahead of headings that start a page and settles", () => {
    const blocks = flow([
      ["sceneHeading", 1],
      ["action", 50],
      ["sceneHeading", 1],
      ["action", 10],
      ["sceneHeading", 1],
      ["action", 2],
    ]);
    const result = run(blocks, false, true);
    expect(result.pages.map((page) => page.blockIndex)).toEqual([0, 2]);
    expect(result.markers).toEqual([{ kind: "continued", blockIndex: 2, height: 32 }]);
    expect(run(blocks).markers).toEqual([]);
  });
});

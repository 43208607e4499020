// The pagination engine: decides where pages break over measured blocks. Headings, cues and
// parentheticals stay with what follows them, long paragraphs and speeches break between lines,
// and a speech broken across pages makes room for "(MORE)" and "(CONT'D)".
import { MARKER_HEIGHT, LINE_HEIGHT } from "./pageLayout";
import type { LayoutBlockType, Marker, MeasuredBlock, Page, PaginateOptions, PaginationResult } from "./measuredBlock";
import { chooseSplitLine } from "./splitLine";

const UNBREAKABLE = new Set<LayoutBlockType>(["sceneHeading", "character", "parenthetical", "shot", "dualDialogue", "note"]);
const KEEPERS = new Set<LayoutBlockType>(["sceneHeading", "character", "parenthetical"]);
const DEFAULT_SETTLE_PASSES = 4;

interface Pass {
  pages: Page[];
  markers: Marker[];
  needsLines: Set<number>;
}

// The character who speaks the dialogue at n: the nearest cue before it, over its speech.
function speakerOf(blocks: MeasuredBlock[], n: number): number | null {
  let j = n - 1;
  while (j >= 0 && (blocks[j]!.type === "parenthetical" || blocks[j]!.type === "dialogue")) j -= 1;
  return j >= 0 && blocks[j]!.type === "character" ? j : null;
}

function paginateOnce(blocks: MeasuredBlock[], height: number, extra: Map<number, number>, includeContd: boolean): Pass {
  const pass: Pass = { pages: [{ pageNumber: 1, blockIndex: blocks[0]?.index ?? null, y: 0 }], markers: [], needsLines: new Set() };
  let pageTop = 0;
  let first = 0;
  let offset = 0;
  let pendingBreak = false;
  const added = new Set<number>();
  const addPage = (page: Omit<Page, "pageNumber">) => {
    pass.pages.push({ pageNumber: pass.pages.length + 1, ...page });
    pageTop = page.y;
  };

  const pullBack = (keepStart: number, n: number) => {
    const block = blocks[n]!;
    const start = blocks[keepStart]!;
    let y = start.top + offset;
    const speaker = block.type === "dialogue" ? speakerOf(blocks, n) : null;
    if (includeContd && speaker !== null && speaker < keepStart) {
      pass.markers.push({ kind: "contd", blockIndex: block.index, height: MARKER_HEIGHT });
      offset += MARKER_HEIGHT;
      y += LINE_HEIGHT;
    }
    addPage({ blockIndex: start.index, y });
    first = keepStart;
  };

  // Starts a new page inside the block at top; false when no line allows it.
  const split = (n: number, top: number, reserveMore: boolean): boolean => {
    const block = blocks[n]!;
    if (!block.lineTops) {
      pass.needsLines.add(block.index);
      return false;
    }
    const bottom = pageTop + height;
    // A speech that is split always ends its page in "(MORE)", as the printed page does: without
    // room for the mark it does not split here.
    const line = chooseSplitLine(block, top, pageTop, reserveMore ? bottom - LINE_HEIGHT : bottom);
    if (line === null) return false;
    let y = top + block.lineTops[line]!;
    if (reserveMore) {
      pass.markers.push({ kind: "contd", blockIndex: block.index, height: MARKER_HEIGHT, lineIndex: line });
      offset += MARKER_HEIGHT;
      y += LINE_HEIGHT;
    }
    addPage({ blockIndex: null, y, splitOf: { blockIndex: block.index, lineIndex: line } });
    first = n;
    return true;
  };

  let n = 0;
  for (let steps = 0; n < blocks.length && steps < blocks.length * 8 + 64; steps += 1) {
    const block = blocks[n]!;
    const extraHeight = extra.get(block.index);
    if (extraHeight !== undefined && !added.has(block.index)) {
      added.add(block.index);
      offset += extraHeight;
    }
    if (block.type === "pageBreak") {
      pendingBreak = true;
      n += 1;
      continue;
    }
    const top = block.top + offset;
    const bottom = top + block.height;
    if (pendingBreak) {
      pendingBreak = false;
      addPage({ blockIndex: block.index, y: top });
      first = n;
      n += 1;
      continue;
    }
    if (bottom <= pageTop + height + 0.5) {
      n += 1;
      continue;
    }

    const unbreakable = UNBREAKABLE.has(block.type);
    const atPageTop = top <= pageTop + 0.5;
    let keepStart = n;
    for (let j = n - 1, taken = 0; j > first && taken < 3 && KEEPERS.has(blocks[j]!.type); j -= 1, taken += 1) keepStart = j;
    let onlyKeepers = true;
    for (let j = first; j < n; j += 1) if (!KEEPERS.has(blocks[j]!.type)) onlyKeepers = false;
    const canPullBack = !atPageTop && keepStart > first && !onlyKeepers;

    if (unbreakable && canPullBack) {
      pullBack(keepStart, n);
      n = keepStart;
      continue;
    }
    if (!unbreakable) {
      const reserveMore = includeContd && block.type === "dialogue" && speakerOf(blocks, n) !== null;
      if (split(n, top, reserveMore)) continue;
      if (canPullBack) {
        pullBack(keepStart, n);
        n = keepStart;
        continue;
      }
    }
    // The block stays here: it breaks where it can, or runs over onto pages of its own.
    if (unbreakable && split(n, top, false)) continue;
    let overflowed = false;
    while (pageTop + height + 0.5 < bottom) {
      addPage({ blockIndex: null, y: pageTop + height });
      overflowed = true;
    }
    if (overflowed) first = n;
    n += 1;
  }
  return pass;
}

// Pages starting with a scene heading (other than the script's first block) carry a "(CONTINUED)"
// pair ahead of the heading.
function continuedHeights(blocks: MeasuredBlock[], pages: Page[]): Map<number, number> {
  const types = new Map(blocks.map((block) => [block.index, block.type]));
  const heights = new Map<number, number>();
  for (const page of pages) {
    if (page.blockIndex === null || page.blockIndex === blocks[0]?.index) continue;
    if (types.get(page.blockIndex) === "sceneHeading") heights.set(page.blockIndex, MARKER_HEIGHT);
  }
  return heights;
}

function sameHeights(a: Map<number, number>, b: Map<number, number>): boolean {
  return a.size === b.size && [...a].every(([index, h]) => b.get(index) === h);
}

export function paginate(measured: MeasuredBlock[], options: PaginateOptions): PaginationResult {
  const blocks = measured.filter((block) => block.printed);
  const height = options.pageContentHeight;
  let heights = new Map<number, number>();
  let pass = paginateOnce(blocks, height, heights, options.includeContd);
  if (options.includeContinuedScenes) {
    for (let round = 0; round < (options.maxSettlePasses ?? DEFAULT_SETTLE_PASSES); round += 1) {
      const next = continuedHeights(blocks, pass.pages);
      if (sameHeights(next, heights)) break;
      heights = next;
      pass = paginateOnce(blocks, height, heights, options.includeContd);
    }
  }
  const continued: Marker[] = [...heights.keys()].map((blockIndex) => ({ kind: "continued", blockIndex, height: MARKER_HEIGHT }));
  return { pages: pass.pages, markers: [...pass.markers, ...continued], needsLines: [...pass.needsLines] };
}

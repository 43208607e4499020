// The measured blocks a screenplay document gives on the page when no line wraps: each element's
// lines at 16 px, its top margin from the page layout, margins collapsing, and no margin above
// the first printed block.
import { NON_PRINTING_TYPES, type LayoutBlockType, type MeasuredBlock } from "@/features/script/model/pagination/measuredBlock";
import { plainText, type ScreenplayDocument } from "@/features/script/model/screenplayDocument";

const LINE = 16;
const MARGINS: Partial<Record<LayoutBlockType, [number, number]>> = {
  sceneHeading: [32, 0],
  action: [16, 0],
  character: [16, 0],
  transition: [16, 16],
  shot: [16, 0],
  centered: [16, 16],
};

export function measuredScreenplay(document: ScreenplayDocument): MeasuredBlock[] {
  let flow = 0;
  let carried = 0;
  let printedSeen = false;
  return document.content.map((node, index) => {
    const type = node.type as LayoutBlockType;
    if (NON_PRINTING_TYPES.has(type)) return { index, type, top: flow, height: 0, printed: false };
    if (type === "pageBreak") {
      carried = 0;
      return { index, type, top: flow, height: 0, printed: true };
    }
    const count = plainText(node).split("\n").length;
    const [top, bottom] = MARGINS[type] ?? [0, 0];
    if (printedSeen) flow += Math.max(carried, top);
    const block: MeasuredBlock = {
      index,
      type,
      top: flow,
      height: count * LINE,
      printed: true,
      lineTops: count > 1 ? Array.from({ length: count }, (_, line) => line * LINE) : [],
    };
    flow += block.height;
    carried = bottom;
    printedSeen = true;
    return block;
  });
}

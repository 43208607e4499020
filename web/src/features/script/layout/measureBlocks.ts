// The rendered script as the pagination engine's blocks: each block's place in one running flow
// in which margins collapse as on paper, without the page-break bands drawn between pages.
import { NON_PRINTING_TYPES, type LayoutBlockType, type MeasuredBlock } from "../model/pagination/measuredBlock";
import { emptyTailStart } from "../model/trailingHeadings";
import { blockStyles, type BlockStyles } from "./blockStyle";
import { blockTypeOf, carriesBand } from "./blockTypes";
import { calibrate, naturalTopMargin, type Calibration } from "./calibration";
import { measureAsPrinted } from "./printedBlock";

export interface MeasureOptions {
  nonPrintingTypes?: ReadonlySet<LayoutBlockType>;
  calibration?: Calibration;
  styles?: BlockStyles;
}

export function blockElements(container: Element): Element[] {
  return Array.from(container.children);
}

function isEmptyElement(element: Element): boolean {
  const type = blockTypeOf(element);
  return type !== "dualDialogue" && !(element.textContent ?? "").trim();
}

export function measureBlocks(container: Element, options: MeasureOptions = {}): MeasuredBlock[] {
  const elements = blockElements(container);
  const nonPrinting = options.nonPrintingTypes ?? NON_PRINTING_TYPES;
  const styles = options.styles ?? blockStyles();
  const calibration = options.calibration ?? calibrate(elements, styles);
  const tail = emptyTailStart(elements, isEmptyElement);
  const blocks: MeasuredBlock[] = [];
  let flow = 0;
  let carriedMargin = 0;
  let printedSeen = false;
  elements.forEach((element, index) => {
    const type = blockTypeOf(element);
    if (nonPrinting.has(type) || (type === "sceneHeading" && index >= tail)) {
      blocks.push({ index, type, top: flow, height: 0, printed: false });
      return;
    }
    if (type === "pageBreak") {
      blocks.push({ index, type, top: flow, height: 0, printed: true });
      carriedMargin = 0;
      return;
    }
    const style = styles(element);
    const band = carriesBand(element);
    const marginTop = band ? naturalTopMargin(calibration, type) : style.marginTop * calibration.factor;
    const height = measureAsPrinted(element, (printed) => printed.getBoundingClientRect().height) - (band ? calibration.bandPadding : 0);
    if (printedSeen) flow += Math.max(carriedMargin, marginTop);
    blocks.push({ index, type, top: flow, height, printed: true });
    flow += height;
    carriedMargin = style.marginBottom * calibration.factor;
    printedSeen = true;
  });
  return blocks;
}

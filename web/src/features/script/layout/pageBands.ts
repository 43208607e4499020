// Pages of the rendered script: measure, paginate, and measure the lines of the blocks that must
// break until the result settles. Works in rendered pixels; the page's zoom comes from
// --script-zoom.
import { paginate } from "../model/pagination/paginate";
import { PAGE_GEOMETRY, type PageSize } from "../model/pagination/pageLayout";
import type { PaginationResult } from "../model/pagination/measuredBlock";
import { blockStyles } from "./blockStyle";
import { calibrate } from "./calibration";
import { measureLineTops } from "./lineTops";
import { blockElements, measureBlocks } from "./measureBlocks";
import { measureAsPrinted } from "./printedBlock";

const MEASURING_ROUNDS = 24;
const LAST_BAND_MIN_SHARE = 0.4;

export interface LayoutOptions {
  includeContd: boolean;
  includeContinuedScenes: boolean;
}

export interface PageBand {
  top: number;
  height: number;
  pageNumber: number;
  element: Element | null;
  splitAt?: { element: Element; lineTop: number };
}

function scriptZoom(element: Element): number {
  const zoom = parseFloat(getComputedStyle(element).getPropertyValue("--script-zoom"));
  return Number.isFinite(zoom) && zoom > 0 ? zoom : 1;
}

function paginateRendered(documentElement: Element, pageContentHeight: number, options: LayoutOptions) {
  const elements = blockElements(documentElement);
  const styles = blockStyles();
  const calibration = calibrate(elements, styles);
  const blocks = measureBlocks(documentElement, { calibration, styles });
  const settings = { pageContentHeight, ...options };
  let result: PaginationResult = paginate(blocks, settings);
  const measured = new Set<number>();
  for (let round = 0; round < MEASURING_ROUNDS; round += 1) {
    const fresh = result.needsLines.filter((index) => !measured.has(index));
    if (!fresh.length) break;
    for (const index of fresh) {
      const block = blocks[index];
      const element = elements[index];
      if (block && element) block.lineTops = measureAsPrinted(element, measureLineTops);
      measured.add(index);
    }
    result = paginate(blocks, settings);
  }
  return { blocks, result, calibration, styles };
}

// One band per page, or none when the engine cannot run here (no text height, no blocks, or a
// text column narrower than the page's, as on the phone layout).
export function computePageBands(documentElement: Element | null, pageSize: PageSize, options: LayoutOptions): PageBand[] {
  if (!documentElement) return [];
  const zoom = scriptZoom(documentElement);
  const geometry = PAGE_GEOMETRY[pageSize];
  const textHeight = geometry.textHeight * zoom;
  const pageHeight = geometry.pageHeight * zoom;
  const elements = blockElements(documentElement);
  if (textHeight <= 0 || !elements.length) return [];
  if (Math.abs(documentElement.getBoundingClientRect().width / zoom - geometry.textWidth) > 2) return [];
  const { blocks, result, calibration, styles } = paginateRendered(documentElement, textHeight, options);
  const printed = blocks.filter((block) => block.printed);
  if (!printed.length) return [{ top: 0, height: pageHeight, pageNumber: 1, element: null }];
  const bands: PageBand[] = result.pages.map((page) => {
    const element = page.blockIndex === null ? null : (elements[page.blockIndex] ?? null);
    const band: PageBand = { top: page.y, height: pageHeight, pageNumber: page.pageNumber, element };
    const splitElement = page.splitOf ? elements[page.splitOf.blockIndex] : undefined;
    if (page.splitOf && splitElement) {
      const padding = styles(splitElement).paddingTop;
      const lineTop = blocks[page.splitOf.blockIndex]?.lineTops?.[page.splitOf.lineIndex] ?? 0;
      band.splitAt = { element: splitElement, lineTop: (padding * calibration.factor + lineTop) / zoom };
    }
    return band;
  });
  const markers = result.markers.reduce((sum, marker) => sum + marker.height, 0);
  const contentBottom = Math.max(...printed.map((block) => block.top + block.height)) + markers;
  const last = bands[bands.length - 1];
  if (last) last.height = Math.min(pageHeight, Math.max(pageHeight * LAST_BAND_MIN_SHARE, contentBottom - last.top));
  return bands;
}

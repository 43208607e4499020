// Open comments shown on the page: a tinted band over each commented block and a badge at the
// page's right edge with the count; a click on the badge starts a comment on that block. The
// marks sit in the page's own coordinates, so they scroll with it, and follow its layout at most
// once a frame.
import { useEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { blockElements } from "../../layout/measureBlocks";
import { markerLabel, markerTitle } from "./commentMarkerText";

const MIN_BAND_HEIGHT = 14;
const BADGE_HEIGHT = 22;

export interface CommentMarkersProps {
  /** The screenplay page, and the editor's element inside it whose children are the blocks. */
  page: HTMLElement;
  blocksRoot: Element;
  zoom: number;
  /** Open top-level comments per block index. */
  commentsByIndex: ReadonlyMap<number, number>;
  onOpen?: (blockIndex: number) => void;
}

interface Placed {
  blockIndex: number;
  count: number;
  top: number;
  height: number;
}

function place(page: HTMLElement, root: Element, zoom: number, commentsByIndex: ReadonlyMap<number, number>): Placed[] {
  const blocks = blockElements(root);
  const origin = page.getBoundingClientRect();
  const placed: Placed[] = [];
  for (const [blockIndex, count] of commentsByIndex) {
    const block = blocks[blockIndex];
    if (!block || count <= 0) continue;
    const box = block.getBoundingClientRect();
    placed.push({ blockIndex, count, top: (box.top - origin.top) / zoom - page.clientTop, height: box.height / zoom });
  }
  return placed.sort((a, b) => a.blockIndex - b.blockIndex);
}

export function CommentMarkers({ page, blocksRoot, zoom, commentsByIndex, onOpen }: CommentMarkersProps) {
  const [placed, setPlaced] = useState<Placed[]>([]);

  useEffect(() => {
    let frame = 0;
    const measure = () => {
      frame = 0;
      setPlaced(place(page, blocksRoot, zoom, commentsByIndex));
    };
    const schedule = () => {
      if (!frame) frame = requestAnimationFrame(measure);
    };
    measure();
    const sizes = new ResizeObserver(schedule);
    sizes.observe(page);
    const changes = new MutationObserver(schedule);
    changes.observe(blocksRoot, { childList: true, subtree: true, characterData: true });
    const scroller = page.parentElement;
    scroller?.addEventListener("scroll", schedule, { passive: true });
    return () => {
      cancelAnimationFrame(frame);
      sizes.disconnect();
      changes.disconnect();
      scroller?.removeEventListener("scroll", schedule);
    };
  }, [page, blocksRoot, zoom, commentsByIndex]);

  return (
    <div className="screenplay-comment-markers">
      {placed.map(({ blockIndex, count, top, height }) => {
        const bandHeight = Math.max(MIN_BAND_HEIGHT, height);
        return (
          <div key={blockIndex}>
            <div className="screenplay-comment-band" style={{ top, height: bandHeight }} />
            <button
              type="button"
              className="screenplay-comment-badge"
              style={{ top: top + bandHeight / 2 - BADGE_HEIGHT / 2 }}
              title={markerTitle(count)}
              aria-label={markerLabel(count, blockIndex)}
              onMouseDown={(event) => event.preventDefault()}
              onClick={() => onOpen?.(blockIndex)}
            >
              <Icon name="message-circle" size="sm" />
              {count > 1 ? <span>{count}</span> : null}
            </button>
          </div>
        );
      })}
    </div>
  );
}

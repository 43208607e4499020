// A call sheet drawn from its layout and live data, in the render mode in scope: the editor's
// live sheet (every block selectable, with its menu, hidden ones dimmed), the read-only shared
// view, or the print markup of the PDF export (hidden blocks left out, locations paired with
// notes). Layout pages become the printed pages; on screen they run on as one sheet.
import type { ReactNode } from "react";

import type { CallsheetMeta } from "../../model/callsheetMeta";
import {
  isBlockHidden,
  isBlockKind,
  type BlockConfig,
  type CallsheetBlock,
  type CallsheetLayout,
  type CallsheetPage,
} from "../../model/layout";
import type { CallsheetLiveData } from "../../model/liveData";
import { printRowsOf } from "../../model/printRows";
import { BLOCK_RENDERERS } from "../blocks/blockRenderers";
import { BlockFrame } from "./BlockFrame";
import type { BlockProps, CallsheetRowUpdates } from "./blockProps";
import { useRenderMode } from "./renderMode";
import { CALLSHEET_SCREEN_STYLESHEET } from "./screenStylesheet";

export interface CallsheetDocumentProps {
  layout: CallsheetLayout;
  data: CallsheetLiveData;
  selectedBlockId?: string | null;
  onSelectBlock?: (blockId: string | null) => void;
  onDeleteBlock?: (pageId: string, blockId: string) => void;
  onConfigChange?: (pageId: string, blockId: string, config: BlockConfig) => void;
  onMoveBlockOnPage?: (pageId: string, blockId: string, direction: "up" | "down") => void;
  onMoveBlockToPage?: (blockId: string, direction: "previous" | "next") => void;
  onDuplicateBlock?: (blockId: string) => void;
  onUpdateCallsheet?: (updates: CallsheetRowUpdates) => void;
  onUpdateMeta?: (patch: Partial<CallsheetMeta>) => void;
}

export const EMPTY_PAGE_TEXT = "Drop blocks here";

export function CallsheetDocument(props: CallsheetDocumentProps) {
  const mode = useRenderMode();
  const { layout } = props;
  return (
    <div className="callsheet-document" data-render-mode={mode}>
      {mode !== "print" && <style>{CALLSHEET_SCREEN_STYLESHEET}</style>}
      {layout.pages.map((page, pageIndex) => (
        <div key={page.id} className="page-wrapper">
          <div className={`page page-${layout.pageSize} page-${layout.pageOrientation}`} data-page-id={page.id}>
            <div className="page-body">
              {page.blocks.length === 0 ? (
                <p className="cs-empty-page">{EMPTY_PAGE_TEXT}</p>
              ) : (
                <PageBlocks {...props} page={page} pageIndex={pageIndex} />
              )}
            </div>
          </div>
        </div>
      ))}
    </div>
  );
}

function PageBlocks(props: CallsheetDocumentProps & { page: CallsheetPage; pageIndex: number }) {
  const mode = useRenderMode();
  const { page } = props;
  const draw = (block: CallsheetBlock) => <DrawnBlock key={block.id} {...props} block={block} />;
  if (mode === "share") return <>{page.blocks.filter((block) => !isBlockHidden(block)).map(draw)}</>;
  if (mode === "print") {
    return (
      <>
        {printRowsOf(page.blocks).map((row) =>
          row.kind === "single" ? (
            draw(row.block)
          ) : (
            <div key={row.locations.id} className="cs-footer-row">
              <div className="cs-footer-col-loc">{draw(row.locations)}</div>
              <div className="cs-footer-col-notes">{draw(row.notes)}</div>
            </div>
          ),
        )}
      </>
    );
  }
  const pages = props.layout.pages;
  return (
    <>
      {page.blocks.map((block, index) =>
        isBlockKind(block.type) ? (
          <BlockFrame
            key={block.id}
            block={block}
            selected={props.selectedBlockId === block.id}
            onSelect={(id) => props.onSelectBlock?.(id)}
            place={{
              isFirstOnPage: index === 0,
              isLastOnPage: index === page.blocks.length - 1,
              isFirstPage: props.pageIndex === 0,
              isLastPage: props.pageIndex === pages.length - 1,
            }}
            actions={{
              onMoveOnPage: (direction) => props.onMoveBlockOnPage?.(page.id, block.id, direction),
              onMoveToPage: (direction) => props.onMoveBlockToPage?.(block.id, direction),
              onDuplicate: () => props.onDuplicateBlock?.(block.id),
              onDelete: () => props.onDeleteBlock?.(page.id, block.id),
              onSettings: () => props.onSelectBlock?.(block.id),
            }}
          >
            <DrawnBlock {...props} block={block} />
          </BlockFrame>
        ) : null,
      )}
    </>
  );
}

function DrawnBlock({
  block,
  page,
  data,
  selectedBlockId,
  onSelectBlock,
  onConfigChange,
  onUpdateCallsheet,
  onUpdateMeta,
}: CallsheetDocumentProps & { block: CallsheetBlock; page: CallsheetPage }): ReactNode {
  if (!isBlockKind(block.type)) return null;
  const Renderer = BLOCK_RENDERERS[block.type];
  const blockProps: BlockProps = {
    block,
    data,
    selected: selectedBlockId === block.id,
    onSelect: () => onSelectBlock?.(block.id),
    onUpdateCallsheet,
    onUpdateMeta,
  };
  if (onConfigChange) blockProps.onConfigChange = (config) => onConfigChange(page.id, block.id, config);
  return <Renderer {...blockProps} />;
}

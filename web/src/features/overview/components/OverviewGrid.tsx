// The overview's grid: equal columns, 88 px rows, dense placement in list order, and in
// customise mode drag and drop between cells with a floating copy of the dragged block.
import {
  closestCenter,
  DndContext,
  DragOverlay,
  KeyboardSensor,
  MeasuringStrategy,
  MouseSensor,
  TouchSensor,
  useSensor,
  useSensors,
  type DragEndEvent,
  type DragStartEvent,
} from "@dnd-kit/core";
import { SortableContext, sortableKeyboardCoordinates } from "@dnd-kit/sortable";
import { useRef, useState, type RefObject } from "react";

import { OVERVIEW_GRID_GAP, OVERVIEW_ROW_UNIT_PX } from "@/components/primitives/skeletons/overviewGrid";
import { sizeFromSpan, type WidgetSize } from "@/features/widgets/model/sizes";
import { cellSpan, dragOverlaySize } from "../model/gridGeometry";
import type { LayoutBlock, TextAlign } from "../model/layoutBlock";
import { isWidgetType } from "../model/layoutOps";
import { GridWidget } from "./GridWidget";
import { LayoutBlockView } from "./LayoutBlockView";
import { LayoutCell } from "./LayoutCell";
import { useGridWidth } from "./useGridWidth";
import { MOVE_DURATION_MS, MOVE_EASING } from "./useMoveAnimation";
import { WidgetCard } from "./WidgetCard";

export interface OverviewGridProps {
  blocks: readonly LayoutBlock[];
  columns: number;
  projectId: string;
  isEditMode: boolean;
  containerRef: RefObject<HTMLDivElement | null>;
  onDrop: (activeId: string, overId: string) => void;
  onRemove: (id: string) => void;
  onChangeSize: (id: string, size: WidgetSize) => void;
  onUpdateContentHtml: (id: string, text: string) => void;
  onUpdateTitle: (id: string, title: string | undefined) => void;
  onUpdateAlign: (id: string, align: TextAlign) => void;
}

// Cells keep their places while dragging; the drop decides the new order.
const noShift = () => null;
const MEASURING = { droppable: { strategy: MeasuringStrategy.BeforeDragging } };
const DROP_ANIMATION = { duration: MOVE_DURATION_MS, easing: MOVE_EASING };

const sizeOf = (block: LayoutBlock) => sizeFromSpan(block.colSpan, block.rowSpan ?? 1);

export function OverviewGrid({
  blocks,
  columns,
  projectId,
  isEditMode,
  containerRef,
  onDrop,
  onRemove,
  onChangeSize,
  onUpdateContentHtml,
  onUpdateTitle,
  onUpdateAlign,
}: OverviewGridProps) {
  const width = useGridWidth(containerRef);
  const [dragged, setDragged] = useState<LayoutBlock | null>(null);
  const sensors = useSensors(
    useSensor(MouseSensor, { activationConstraint: { distance: 8 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 200, tolerance: 8 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const byId = useRef(new Map<string, LayoutBlock>());
  byId.current = new Map(blocks.map((block) => [block.id, block]));

  const onDragStart = ({ active }: DragStartEvent) => setDragged(byId.current.get(String(active.id)) ?? null);
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    setDragged(null);
    if (over && over.id !== active.id) onDrop(String(active.id), String(over.id));
  };
  const overlay = dragged ? dragOverlaySize(dragged, columns, width) : null;

  return (
    <DndContext
      sensors={sensors}
      collisionDetection={closestCenter}
      measuring={MEASURING}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDragged(null)}
    >
      <SortableContext items={blocks.map((block) => block.id)} strategy={noShift}>
        <div
          ref={containerRef}
          data-testid="overview-grid"
          className="grid grid-flow-row-dense"
          style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))`, gridAutoRows: OVERVIEW_ROW_UNIT_PX, gap: OVERVIEW_GRID_GAP }}
        >
          {blocks.map((block) => {
            const { cols, rows } = cellSpan(block, columns);
            return (
              <LayoutCell key={block.id} id={block.id} cols={cols} rows={rows} isEditMode={isEditMode}>
                {isWidgetType(block.type) ? (
                  <GridWidget
                    id={block.id}
                    widgetType={block.type}
                    size={sizeOf(block)}
                    projectId={projectId}
                    isEditMode={isEditMode}
                    onRemove={onRemove}
                    onChangeSize={onChangeSize}
                    contentHtml={block.contentHtml}
                    onUpdateContentHtml={onUpdateContentHtml}
                  />
                ) : (
                  <LayoutBlockView
                    block={block}
                    isEditMode={isEditMode}
                    projectId={projectId}
                    onUpdateTitle={onUpdateTitle}
                    onUpdateText={onUpdateContentHtml}
                    onUpdateAlign={onUpdateAlign}
                  />
                )}
              </LayoutCell>
            );
          })}
        </div>
      </SortableContext>
      <DragOverlay dropAnimation={DROP_ANIMATION}>
        {dragged && overlay ? (
          <div className="shadow-2xl" style={{ ...overlay, borderRadius: 20, transform: "scale(0.97)", overflow: "hidden" }}>
            {isWidgetType(dragged.type) ? (
              <WidgetCard
                id={dragged.id}
                widgetType={dragged.type}
                size={sizeOf(dragged)}
                projectId={projectId}
                isEditMode={false}
                contentHtml={dragged.contentHtml}
              />
            ) : (
              <LayoutBlockView block={dragged} isEditMode={false} projectId={projectId} />
            )}
          </div>
        ) : null}
      </DragOverlay>
    </DndContext>
  );
}

// A group's tabs as a horizontal sortable list; dragging one below the strip is the split drag.
import { DndContext, PointerSensor, useSensor, useSensors } from "@dnd-kit/core";
import { horizontalListSortingStrategy, SortableContext, useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { Fragment, useEffect, useState, type CSSProperties, type ReactNode } from "react";

import { useSplitDrag } from "./splitDragStore";
import { BASE_TRANSITION } from "./tabLook";
import { useExitingTabs } from "./useExitingTabs";
import { useTabSplitDrag } from "./useTabSplitDrag";
import type { TabGroupRef } from "./tabSplitInfo";

const ACTIVATION = { distance: 8 };

// A tab opens from zero width and closes back to it; with reduced motion it just appears and goes.
function revealStyle(open: boolean, animate: boolean): CSSProperties {
  return {
    display: "inline-grid",
    gridTemplateColumns: open ? "1fr" : "0fr",
    opacity: open ? 1 : 0,
    transform: open ? "scale(1)" : "scale(0.92)",
    transition: animate ? `grid-template-columns ${BASE_TRANSITION}, opacity ${BASE_TRANSITION}, transform ${BASE_TRANSITION}` : undefined,
  };
}

function Reveal({ open, animate, children }: { open: boolean; animate: boolean; children: ReactNode }) {
  return (
    <span style={revealStyle(open, animate)}>
      {/* Clipped only while it grows or shrinks, so a hover close button may stand out of it. */}
      <span style={{ minWidth: 0, display: "inline-flex", overflow: open ? "visible" : "hidden" }}>{children}</span>
    </span>
  );
}

function useEntered(animate: boolean): boolean {
  const [entered, setEntered] = useState(!animate);
  useEffect(() => {
    if (entered) return;
    const frame = requestAnimationFrame(() => setEntered(true));
    return () => cancelAnimationFrame(frame);
  }, [entered]);
  return entered;
}

function TabSlot({ id, animate, children }: { id: string; animate: boolean; children: ReactNode }) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id });
  const drag = useSplitDrag();
  const entered = useEntered(animate);
  const below = isDragging && drag.active && drag.outsideStrip;
  return (
    <span
      ref={setNodeRef}
      data-tab-sortable=""
      data-testid={`desktop-tab-slot-${id}`}
      data-open="1"
      data-lifted={isDragging ? "1" : "0"}
      {...attributes}
      {...listeners}
      // The tab itself is the control; the slot only carries the drag.
      role={undefined}
      tabIndex={undefined}
      style={{
        display: "inline-flex",
        position: "relative",
        zIndex: isDragging ? 10 : undefined,
        // Below the strip the ghost stands in for the tab; in the strip the tab follows the pointer.
        transform: below ? undefined : CSS.Translate.toString(transform),
        transition,
        opacity: below ? 0.28 : 1,
      }}
    >
      <Reveal open={entered} animate={animate}>
        {children}
      </Reveal>
    </span>
  );
}

function ExitingSlot({ id, children }: { id: string; children: ReactNode }) {
  const [open, setOpen] = useState(true);
  useEffect(() => {
    const frame = requestAnimationFrame(() => setOpen(false));
    return () => cancelAnimationFrame(frame);
  }, []);
  return (
    <span
      data-testid={`desktop-tab-slot-${id}`}
      data-open="0"
      data-exiting="1"
      aria-hidden
      inert
      style={{ display: "inline-flex", pointerEvents: "none" }}
    >
      <Reveal open={open} animate>
        {children}
      </Reveal>
    </span>
  );
}

export interface SortableTabListProps {
  group: TabGroupRef;
  keys: readonly string[];
  reorder: (fromKey: string, toKey: string) => void;
  wrap: (key: string, slot: ReactNode) => ReactNode;
  renderTab: (key: string) => ReactNode;
  reducedMotion: boolean;
}

export function SortableTabList({ group, keys, reorder, wrap, renderTab, reducedMotion }: SortableTabListProps) {
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: ACTIVATION }));
  const drag = useTabSplitDrag(group, reorder);
  const current = keys.flatMap((key) => {
    const node = renderTab(key);
    return node === null ? [] : [{ key, node }];
  });
  const shown = useExitingTabs(current, !reducedMotion);
  return (
    <DndContext sensors={sensors} autoScroll={false} {...drag}>
      <SortableContext items={current.map((tab) => tab.key)} strategy={horizontalListSortingStrategy}>
        {shown.map((tab) =>
          tab.exiting ? (
            <ExitingSlot key={tab.key} id={tab.key}>
              {tab.node}
            </ExitingSlot>
          ) : (
            <Fragment key={tab.key}>
              {wrap(
                tab.key,
                <TabSlot id={tab.key} animate={!reducedMotion}>
                  {tab.node}
                </TabSlot>,
              )}
            </Fragment>
          ),
        )}
      </SortableContext>
    </DndContext>
  );
}

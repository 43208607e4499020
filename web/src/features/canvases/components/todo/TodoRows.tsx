// The tasks of a to-do list: every row for short lists; for long ones only the rows in view, a
// few either side and the row holding the keyboard focus.
import { useEffect, useState } from "react";

import { TODO_ROW_HEIGHT, TODO_VIRTUAL_FROM, visibleRowRange, type TodoItem } from "../../model/todoList";
import { TodoRow, type TodoRowProps } from "./TodoRow";

type RowContext = Omit<TodoRowProps, "item" | "meta" | "position" | "count" | "style"> & {
  meta: (id: string) => TodoRowProps["meta"];
};

const UNMEASURED_HEIGHT = 180;
const ROW_ATTRIBUTE = "data-reelmark-todo-row-id";

// A wheel over a list that can scroll scrolls the list, not the board; the board's own listener
// sits above this element, so the event is stopped on its way up.
function useWheelStaysInside(element: HTMLElement | null) {
  useEffect(() => {
    if (!element) return;
    const onWheel = (event: WheelEvent) => {
      if (element.scrollHeight > element.clientHeight) event.stopPropagation();
    };
    element.addEventListener("wheel", onWheel, { passive: true });
    return () => element.removeEventListener("wheel", onWheel);
  }, [element]);
}

function useScrollWindow(element: HTMLElement | null) {
  const [view, setView] = useState({ top: 0, height: UNMEASURED_HEIGHT });
  useEffect(() => {
    if (!element) return;
    let frame = 0;
    const read = () => {
      frame = 0;
      setView({ top: element.scrollTop, height: element.clientHeight || UNMEASURED_HEIGHT });
    };
    const onScroll = () => {
      if (!frame) frame = requestAnimationFrame(read);
    };
    const observer = new ResizeObserver(read);
    observer.observe(element);
    read();
    element.addEventListener("scroll", onScroll, { passive: true });
    return () => {
      observer.disconnect();
      element.removeEventListener("scroll", onScroll);
      if (frame) cancelAnimationFrame(frame);
    };
  }, [element]);
  return view;
}

export function TodoRows({ items, context }: { items: readonly TodoItem[]; context: RowContext }) {
  const [box, setBox] = useState<HTMLDivElement | null>(null);
  const [focusedId, setFocusedId] = useState<string | null>(null);
  const view = useScrollWindow(box);
  useWheelStaysInside(box);
  const virtual = items.length >= TODO_VIRTUAL_FROM;
  const row = (item: TodoItem, index: number, top?: number) => (
    <TodoRow
      key={item.id}
      {...context}
      item={item}
      meta={context.meta(item.id)}
      position={index + 1}
      count={items.length}
      style={top === undefined ? undefined : { position: "absolute", left: 0, right: 0, top }}
    />
  );
  let body;
  if (virtual) {
    const [first, end] = visibleRowRange(view.top, view.height, items.length);
    const shown = new Set(items.slice(first, end).map((item) => item.id));
    body = (
      <div style={{ position: "relative", height: items.length * TODO_ROW_HEIGHT }}>
        {items.map((item, index) => (shown.has(item.id) || item.id === focusedId ? row(item, index, index * TODO_ROW_HEIGHT) : null))}
      </div>
    );
  } else body = items.map((item, index) => row(item, index));
  return (
    <div
      ref={setBox}
      role="list"
      aria-label="Tasks"
      onFocus={(event) => {
        setFocusedId((event.target as HTMLElement).closest(`[${ROW_ATTRIBUTE}]`)?.getAttribute(ROW_ATTRIBUTE) ?? null);
      }}
      onBlur={(event) => {
        if (event.relatedTarget instanceof Node && event.currentTarget.contains(event.relatedTarget)) return;
        setFocusedId(null);
      }}
      style={{ flex: 1, minHeight: 0, overflowY: "auto", overflowX: "hidden", pointerEvents: "all" }}
    >
      {body}
    </div>
  );
}

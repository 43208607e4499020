// One slide in the slide list: its picture, number and custom name. A click makes it current, a
// double-click also takes the view there; it can be dragged, or moved with Alt+Arrow.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import type { CSSProperties, KeyboardEvent } from "react";

import { customSlideName, tileLabel, tileTitle } from "../../model/slides/slideTiles";

export interface SlideTileProps {
  id: string;
  position: number;
  name: string;
  picture: string | undefined;
  current: boolean;
  draggable: boolean;
  onSelect(): void;
  onActivate(): void;
  onMove(step: -1 | 1): void;
  observe(element: HTMLElement | null): void;
}

export function SlideTile({ id, position, name, picture, current, draggable, onSelect, onActivate, onMove, observe }: SlideTileProps) {
  const { setNodeRef, transform, transition, listeners, attributes, isDragging } = useSortable({ id, disabled: !draggable });
  const label = tileLabel(position, name);
  const custom = customSlideName(name);
  const style: CSSProperties = {
    transform: CSS.Transform.toString(transform),
    transition,
    opacity: isDragging ? 0.4 : 1,
    borderColor: current ? "rgb(45 212 191)" : "var(--border)",
    ...(picture ? { backgroundImage: `url(${picture})` } : {}),
  };
  const onKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (!event.altKey || (event.key !== "ArrowUp" && event.key !== "ArrowDown")) return;
    event.preventDefault();
    event.stopPropagation();
    if (draggable) onMove(event.key === "ArrowUp" ? -1 : 1);
  };
  return (
    <button
      type="button"
      ref={(element) => {
        setNodeRef(element);
        observe(element);
      }}
      {...(draggable ? { ...attributes, ...listeners } : {})}
      aria-label={label}
      aria-current={current ? "true" : undefined}
      title={tileTitle(label, draggable)}
      data-slide-id={id}
      className="relative h-[84px] w-[144px] shrink-0 overflow-hidden rounded-md border-2 bg-white bg-cover bg-center"
      style={style}
      onClick={onSelect}
      onDoubleClick={onActivate}
      onKeyDown={onKeyDown}
    >
      <span className="absolute bottom-1 left-1 rounded bg-black/60 px-1 text-[11px] text-white">{position}</span>
      {custom ? (
        <span className="absolute bottom-1 right-1 max-w-[100px] truncate rounded bg-black/60 px-1 text-[11px] text-white">{custom}</span>
      ) : null}
    </button>
  );
}

// Inputs and buttons on cards keep their pointer and key events from the canvas, so typing and
// clicking on a card never move, select or shortcut on the board.
import type { SyntheticEvent } from "react";

const stop = (event: SyntheticEvent) => event.stopPropagation();

export const stopCanvasPointerEvents = {
  onPointerDown: stop,
  onPointerUp: stop,
  onPointerMove: stop,
  onClick: stop,
  onDoubleClick: stop,
  onWheel: stop,
};

export const stopCanvasKeyEvents = { onKeyDown: stop, onKeyUp: stop };

export const stopCanvasEvents = { ...stopCanvasPointerEvents, ...stopCanvasKeyEvents };

// The round play/pause button over a video or audio card. On a writable canvas it answers a press
// of the primary button at once (a click would come after the canvas began a drag); everything
// else stops at the button so the card is not moved or selected by it.
import type { MouseEvent, PointerEvent, SyntheticEvent } from "react";

import { stopCanvasEvents } from "../cardEvents";

const stop = (event: SyntheticEvent) => event.stopPropagation();

export function MediaPlayButton({
  playing,
  readonly,
  onToggle,
  atRight = false,
}: {
  playing: boolean;
  readonly: boolean;
  onToggle: () => void;
  /** Audio cards keep the middle for their title. */
  atRight?: boolean;
}) {
  const writableEvents = {
    ...stopCanvasEvents,
    onPointerDown: (event: PointerEvent) => {
      event.stopPropagation();
      if (event.button === 0) onToggle();
    },
    // A click without a pointer (detail 0) comes from the keyboard.
    onClick: (event: MouseEvent) => {
      event.stopPropagation();
      if (event.detail === 0) onToggle();
    },
  };
  const readonlyEvents = {
    ...stopCanvasEvents,
    onPointerDownCapture: stop,
    onClick: (event: MouseEvent) => {
      event.stopPropagation();
      onToggle();
    },
  };
  return (
    <button
      type="button"
      aria-label={playing ? "Pause" : "Play"}
      {...(readonly ? readonlyEvents : writableEvents)}
      onContextMenu={(event) => {
        event.preventDefault();
        event.stopPropagation();
      }}
      style={{
        position: "absolute",
        left: atRight ? undefined : "50%",
        right: atRight ? 16 : undefined,
        top: "50%",
        transform: atRight ? "translateY(-50%)" : "translate(-50%, -50%)",
        width: 52,
        height: 52,
        borderRadius: "50%",
        border: "1px solid #ECE8E433",
        background: "#000000A8",
        color: "#ECE8E4",
        fontSize: 18,
        display: "grid",
        placeItems: "center",
        cursor: "pointer",
        zIndex: 2,
      }}
    >
      {playing ? "❚❚" : "▶"}
    </button>
  );
}

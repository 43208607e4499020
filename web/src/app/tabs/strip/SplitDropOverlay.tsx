// While a tab is dragged: the drop region veiled, its left and right zones (refused in red when
// the tab cannot split here) and, with a split open, the zone on the divider that goes back to one
// pane; and the ghost of the tab under the pointer.
import { useEffect, useRef, type CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { OverlayPortal } from "@/components/primitives/overlay/OverlayPortal";
import { Z_LAYERS } from "@/styles/zLayers";
import { centreDropZone, sideRect, type DropSide, type Rect } from "./splitDrop";
import { IDLE_SPLIT_DRAG, splitDragStore, useSplitDrag, type SplitDragState } from "./splitDragStore";
import { EXPAND_CURVE } from "./tabLook";

const PRIMARY = "hsl(var(--primary))";
const DESTRUCTIVE = "var(--text-destructive)";
const ZONE_GAP = 6;

function zoneLook(refused: boolean, hovered: boolean): CSSProperties {
  if (refused)
    return {
      background: `color-mix(in srgb, ${DESTRUCTIVE} 8%, transparent)`,
      border: `2px dashed color-mix(in srgb, ${DESTRUCTIVE} 55%, transparent)`,
      color: DESTRUCTIVE,
    };
  if (hovered)
    return { background: `color-mix(in srgb, ${PRIMARY} 22%, transparent)`, border: `2px solid ${PRIMARY}`, color: "var(--text-pri)" };
  return {
    background: `color-mix(in srgb, ${PRIMARY} 7%, transparent)`,
    border: `2px dashed color-mix(in srgb, ${PRIMARY} 45%, transparent)`,
    color: "var(--text-pri)",
  };
}

function Zone({ side, rect, label, refused, hovered }: { side: DropSide; rect: Rect; label: string; refused: boolean; hovered: boolean }) {
  const labelled = rect.width >= (side === "center" ? 110 : 200);
  const icon = side === "center" ? "minimize-2" : refused ? "ban" : "columns-2";
  return (
    <div
      data-testid={`split-drop-zone-${side}`}
      data-hovered={hovered ? "1" : "0"}
      data-refused={refused ? "1" : "0"}
      data-labelled={labelled ? "1" : "0"}
      style={{
        position: "fixed",
        left: rect.x,
        top: rect.y,
        width: rect.width,
        height: rect.height,
        borderRadius: "var(--radius-lg)",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 8,
        padding: 12,
        boxSizing: "border-box",
        fontSize: 13,
        fontWeight: 600,
        letterSpacing: "0.011em",
        textAlign: "center",
        transition: "background-color 120ms ease-out, border-color 120ms ease-out",
        ...zoneLook(refused, hovered),
      }}
    >
      <span
        data-testid={`split-drop-caption-${side}`}
        style={{
          display: "inline-flex",
          alignItems: "center",
          gap: labelled ? 8 : 0,
          padding: labelled ? "10px 14px" : 10,
          maxWidth: rect.width - 20,
          borderRadius: "var(--radius-lg)",
          background: "var(--bg-shell-chrome)",
          border: `1px solid color-mix(in srgb, ${refused ? DESTRUCTIVE : PRIMARY} ${refused ? 45 : 35}%, var(--border-sub))`,
          boxShadow: "var(--rk-shadow-float)",
        }}
      >
        <Icon name={icon} size="xl" />
        {labelled ? (
          <span style={side === "center" ? undefined : { whiteSpace: "nowrap", overflow: "hidden", textOverflow: "ellipsis" }}>
            {label}
          </span>
        ) : null}
      </span>
    </div>
  );
}

// The ghost flies above the zones it is dragged over.
const GHOST_ABOVE_ZONES = 10;

function Ghost({ drag, reducedMotion, zIndex }: { drag: SplitDragState; reducedMotion: boolean; zIndex: number }) {
  const element = useRef<HTMLDivElement>(null);
  const { flight } = drag;

  useEffect(() => {
    if (!flight) return;
    const ghost = element.current;
    // A new drag may have started meanwhile; only this flight's own end clears the store.
    const land = () => {
      if (splitDragStore.get().flight === flight) splitDragStore.set(IDLE_SPLIT_DRAG);
    };
    if (reducedMotion || !ghost || typeof ghost.animate !== "function") {
      land();
      return;
    }
    const box = ghost.getBoundingClientRect();
    const dx = flight.to.x - box.width / 2 - flight.from.x;
    const dy = flight.to.y - box.height / 2 - flight.from.y;
    const animation = ghost.animate(
      [
        { transform: "translate(0, 0)", opacity: 1 },
        { transform: `translate(${dx}px, ${dy}px)`, opacity: 0 },
      ],
      { duration: flight.duration, easing: EXPAND_CURVE, fill: "forwards" },
    );
    animation.onfinish = land;
    animation.oncancel = land;
    return () => animation.cancel();
  }, [flight, reducedMotion]);

  if (!drag.pointer) return null;
  return (
    <div
      ref={element}
      data-testid="split-drag-ghost"
      data-tab-key={drag.tabKey ?? ""}
      style={{
        position: "fixed",
        left: drag.pointer.x - drag.grabOffset.x,
        top: drag.pointer.y - drag.grabOffset.y,
        width: Math.max(drag.size.width, 96),
        height: Math.max(drag.size.height, 28),
        display: "flex",
        alignItems: "center",
        gap: 6,
        padding: "0 10px",
        borderRadius: "var(--radius-md)",
        background: "var(--bg-shell-chrome)",
        border: `1px solid color-mix(in srgb, ${PRIMARY} 40%, var(--border-sub))`,
        boxShadow: "var(--rk-shadow-float)",
        color: "var(--text-pri)",
        fontSize: 12.5,
        fontWeight: 600,
        whiteSpace: "nowrap",
        overflow: "hidden",
        pointerEvents: "none",
        zIndex,
        boxSizing: "border-box",
      }}
    >
      <Icon name="columns-2" size="sm" />
      <span style={{ overflow: "hidden", textOverflow: "ellipsis" }}>{drag.label}</span>
    </div>
  );
}

export function SplitDropOverlay({ reducedMotion }: { reducedMotion: boolean }) {
  const drag = useSplitDrag();
  if ((!drag.active && !drag.flight) || !drag.region) return null;
  const side = drag.flight ? drag.flight.side : drag.side;
  const { region, ratio, refusal } = drag;
  const refused = refusal !== null;
  const left = sideRect(region, "left", ratio);
  const right = sideRect(region, "right", ratio);
  const centre = drag.splitOpen ? centreDropZone(region, ratio) : null;
  const sideLabel = (side: "left" | "right") => refusal ?? `${drag.label} on the ${side}`;
  return (
    <OverlayPortal kind="floating" level={Z_LAYERS.nestedOverlay}>
      {(layer) => (
        <>
          <div
            data-testid="split-drop-overlay"
            data-side={drag.flight ? "released" : (drag.side ?? "strip")}
            data-refused={refused ? "1" : "0"}
            style={{
              position: "fixed",
              inset: 0,
              pointerEvents: "none",
              zIndex: layer.zIndex,
              animation: reducedMotion ? undefined : "rk-split-drop-in 140ms cubic-bezier(0.32, 0.72, 0, 1)",
            }}
          >
            <div
              data-testid="split-drop-scrim"
              style={{
                position: "fixed",
                left: region.x,
                top: region.y,
                width: region.width,
                height: region.height,
                borderRadius: "var(--radius-lg)",
                background: "color-mix(in srgb, var(--bg-app) 72%, transparent)",
              }}
            />
            <Zone
              side="left"
              rect={{ ...left, width: left.width - ZONE_GAP }}
              label={sideLabel("left")}
              refused={refused}
              hovered={side === "left"}
            />
            <Zone
              side="right"
              rect={{ ...right, x: right.x + ZONE_GAP, width: right.width - ZONE_GAP }}
              label={sideLabel("right")}
              refused={refused}
              hovered={side === "right"}
            />
            {centre ? <Zone side="center" rect={centre} label="Back to one pane" refused={false} hovered={side === "center"} /> : null}
          </div>
          <Ghost drag={drag} reducedMotion={reducedMotion} zIndex={layer.zIndex + GHOST_ABOVE_ZONES} />
        </>
      )}
    </OverlayPortal>
  );
}

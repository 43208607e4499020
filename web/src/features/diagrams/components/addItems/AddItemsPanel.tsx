// The add-items panel: a searchable grid of the scenery kinds and the label tones, beside the
// toolbar at the bottom right of the view. Adding leaves it open; Escape closes it.
import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { useEditor, useValue } from "tldraw";

import { Input } from "@/components/primitives/Input";
import { scrollFadeFlags, type ScrollFadeFlags } from "@/lib/appearance/useScrollFade";

import { addItemsPlacement, ADD_ITEMS_PANEL, filterAddItems, LABELS_GROUP } from "../../model/addItems";
import { LABEL_TONES } from "../../model/labelLayout";
import { sceneryEntry } from "../../model/scenery";
import { addLabel, addScenery } from "../addPlanItems";
import { DARK_SURFACE } from "../darkSurface";
import { POPOVER_PANEL } from "../popoverPanel";
import { islandBoundsAtom } from "../ToolbarIslandHost";
import { addItemsOpenAtom } from "./addItemsState";
import { AddItemTile } from "./AddItemTile";
import { LabelTilePill, SceneryTileArt } from "./AddItemTiles";

const P = ADD_ITEMS_PANEL;
const labelOf = (kind: Parameters<typeof sceneryEntry>[0]) => sceneryEntry(kind).label;
const NO_FADES: ScrollFadeFlags = { showTop: false, showBottom: false };
const FADE_BACKGROUND = "rgb(18, 16, 13)";

function Grid({ name, children }: { name: string; children: ReactNode }) {
  return (
    <div role="group" aria-label={name} style={{ display: "grid", gridTemplateColumns: `repeat(2, ${P.tile}px)`, gap: P.tileGap }}>
      {children}
    </div>
  );
}

function Fade({ edge }: { edge: "top" | "bottom" }) {
  return (
    <div
      data-dg-fade={edge}
      style={{
        position: "absolute",
        left: 0,
        right: 0,
        [edge]: 0,
        height: P.fade,
        pointerEvents: "none",
        background: `linear-gradient(to ${edge === "top" ? "bottom" : "top"}, ${FADE_BACKGROUND}, transparent)`,
      }}
    />
  );
}

function PanelBody() {
  const editor = useEditor();
  const [query, setQuery] = useState("");
  const [fades, setFades] = useState(NO_FADES);
  const region = useRef<HTMLDivElement>(null);
  const island = useValue(islandBoundsAtom);
  const viewport = useValue("add items viewport", () => editor.getViewportScreenBounds(), [editor]);
  const toolbar = island && {
    left: island.left - viewport.x,
    right: island.right - viewport.x,
    top: island.top - viewport.y,
    bottom: island.bottom - viewport.y,
  };
  const placement = addItemsPlacement({ width: viewport.w, height: viewport.h }, toolbar);
  const match = filterAddItems(query, labelOf);
  const measureFades = () => {
    if (region.current) setFades(scrollFadeFlags(region.current));
  };

  useLayoutEffect(measureFades, [query, placement.regionHeight]);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      addItemsOpenAtom.set(false);
      editor.getContainer().focus();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [editor]);

  const empty = match.groups.length === 0 && match.tones.length === 0;
  return (
    <div
      role="dialog"
      aria-label="Add items"
      data-testid="dg-add-items"
      onPointerDown={(event) => event.stopPropagation()}
      style={{
        ...POPOVER_PANEL,
        ...DARK_SURFACE,
        position: "absolute",
        right: placement.right,
        bottom: placement.bottom,
        zIndex: 400,
        width: P.width,
        boxSizing: "border-box",
        padding: `12px ${(P.width - P.innerWidth) / 2}px 8px`,
        pointerEvents: "all",
      }}
    >
      <div style={{ width: P.innerWidth, display: "flex", flexDirection: "column", gap: 8 }}>
        <div style={{ height: 40, display: "flex", alignItems: "center" }}>
          <Input
            search
            controlHeight={28}
            aria-label="Search items"
            placeholder="Search items"
            value={query}
            onChange={(event) => setQuery(event.target.value)}
            onKeyDown={(event) => event.key !== "Escape" && event.stopPropagation()}
            onKeyUp={(event) => event.key !== "Escape" && event.stopPropagation()}
            containerStyle={{ width: "100%" }}
          />
        </div>
        <div style={{ position: "relative" }}>
          <div
            ref={region}
            data-testid="dg-add-items-scroll"
            onScroll={measureFades}
            className="scrollbar-none"
            style={{ height: placement.regionHeight, overflowY: "auto", display: "flex", flexDirection: "column", gap: 12 }}
          >
            {match.groups.map((group) => (
              <Grid key={group.name} name={group.name}>
                {group.items.map(({ kind, caption }) => (
                  <AddItemTile
                    key={kind}
                    testId={`dg-add-${kind}`}
                    name={`Add ${labelOf(kind).toLowerCase()}`}
                    caption={caption}
                    onAdd={() => addScenery(editor, kind)}
                  >
                    <SceneryTileArt kind={kind} />
                  </AddItemTile>
                ))}
              </Grid>
            ))}
            {match.tones.length ? (
              <Grid name={LABELS_GROUP}>
                {match.tones.map((tone) => (
                  <AddItemTile
                    key={tone}
                    testId={`dg-add-label-${tone}`}
                    name={`Add ${LABEL_TONES[tone].label.toLowerCase()} label`}
                    caption={LABEL_TONES[tone].label}
                    onAdd={() => addLabel(editor, tone)}
                  >
                    <LabelTilePill tone={tone} />
                  </AddItemTile>
                ))}
              </Grid>
            ) : null}
            {empty ? <p style={{ margin: 0, padding: "12px 0", fontSize: 13, textAlign: "center" }}>No items match</p> : null}
          </div>
          {fades.showTop ? <Fade edge="top" /> : null}
          {fades.showBottom ? <Fade edge="bottom" /> : null}
        </div>
      </div>
    </div>
  );
}

// Mounted only while open, so the search and the scroll state last as long as the panel does.
export function AddItemsPanel() {
  const open = useValue(addItemsOpenAtom);
  return open ? <PanelBody /> : null;
}

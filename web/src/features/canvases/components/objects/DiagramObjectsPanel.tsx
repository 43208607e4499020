// The diagram's objects panel: a strip over the top of the canvas with the fixture catalogue as
// picture cards, grouped by kind, searchable and with the user's favourites.
import Camera from "lucide-react/icons/camera";
import House from "lucide-react/icons/house";
import Layers from "lucide-react/icons/layers";
import LayoutGrid from "lucide-react/icons/layout-grid";
import Lightbulb from "lucide-react/icons/lightbulb";
import Package from "lucide-react/icons/package";
import Search from "lucide-react/icons/search";
import Shapes from "lucide-react/icons/shapes";
import Star from "lucide-react/icons/star";
import Wrench from "lucide-react/icons/wrench";
import X from "lucide-react/icons/x";
import { useMemo, useState, type ComponentType } from "react";

import { useFavoriteFixtures } from "../../data/useFavoriteFixtures";
import type { FixtureItem } from "../../model/fixtureCatalogue";
import { PANEL_GROUPS, buildFixtureCards, subPillLabel } from "../../model/fixtureCards";
import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { CARD_SIDE, FixtureCardView } from "./FixtureCardView";

const GROUP_ICONS: Record<string, ComponentType<{ size?: number }>> = {
  all: LayoutGrid,
  favorites: Star,
  cameras: Camera,
  lighting: Lightbulb,
  modifiers: Layers,
  spaces: House,
  rigging: Wrench,
  other: Shapes,
};

const HEADER = 40;
const SUB_PILLS = 32;
const CARD_ROW = CARD_SIDE + 20;

interface Props {
  open: boolean;
  onClose: () => void;
  onAddFixture: (fixture: FixtureItem) => void;
  leftOffset?: number;
  topOffset?: number;
}

const iconButton = (active = false) => ({
  width: 28,
  height: 28,
  display: "grid",
  placeItems: "center",
  borderRadius: 8,
  border: "none",
  cursor: "pointer",
  color: theme.text,
  background: active ? theme.optionActiveBg : "transparent",
});

export function DiagramObjectsPanel({ open, onClose, onAddFixture, leftOffset = 0, topOffset = 0 }: Props) {
  const { favorites, toggleFavorite } = useFavoriteFixtures();
  const [query, setQuery] = useState("");
  const [group, setGroup] = useState("all");
  const [subPill, setSubPill] = useState("all");
  const [searching, setSearching] = useState(false);
  const cards = useMemo(() => buildFixtureCards({ query, group, subPill, favorites }), [query, group, subPill, favorites]);
  const pills = PANEL_GROUPS.find((candidate) => candidate.id === group)?.subPills ?? [];
  const height = open ? HEADER + (pills.length > 1 ? SUB_PILLS : 0) + CARD_ROW : 0;
  const closeSearch = () => {
    setQuery("");
    setSearching(false);
  };
  return (
    <div
      data-reelmark-diagram-fixtures-panel=""
      data-open={open ? "true" : "false"}
      aria-hidden={!open}
      {...stopCanvasEvents}
      style={{
        position: "absolute",
        zIndex: 100,
        left: leftOffset,
        right: 0,
        top: topOffset,
        height,
        opacity: open ? 1 : 0,
        pointerEvents: open ? "all" : "none",
        overflow: "hidden",
        transition: "height 240ms ease, left 240ms ease, top 240ms ease, opacity 160ms ease",
        background: theme.panelBg,
        color: theme.text,
        fontFamily: theme.font,
        borderBottom: `1px solid ${theme.divider}`,
        display: "flex",
        flexDirection: "column",
      }}
    >
      <div style={{ height: HEADER, flex: "0 0 auto", display: "flex", alignItems: "center", gap: 4, padding: "0 10px" }}>
        <Package size={16} aria-hidden />
        <span style={{ fontWeight: 500, fontSize: 13.5, marginRight: 8 }}>Objects ({cards.length})</span>
        {PANEL_GROUPS.map(({ id, label }) => {
          const Icon = GROUP_ICONS[id]!;
          return (
            <button
              key={id}
              type="button"
              title={label}
              aria-label={label}
              aria-pressed={group === id}
              onClick={() => {
                setGroup(id);
                setSubPill("all");
              }}
              style={iconButton(group === id)}
            >
              <Icon size={15} />
            </button>
          );
        })}
        <span style={{ flex: 1 }} />
        {searching ? (
          <input
            autoFocus
            type="search"
            placeholder="Search objects…"
            aria-label="Search objects"
            value={query}
            onChange={(event) => setQuery(event.target.value)}
            onKeyDown={(event) => {
              event.stopPropagation();
              if (event.key === "Escape") closeSearch();
            }}
            onBlur={() => query === "" && closeSearch()}
            style={{
              width: 180,
              height: 28,
              borderRadius: 8,
              border: "none",
              padding: "0 8px",
              background: theme.controlBg,
              color: theme.text,
              outline: "none",
            }}
          />
        ) : (
          <button type="button" title="Search objects" aria-label="Search objects" onClick={() => setSearching(true)} style={iconButton()}>
            <Search size={15} />
          </button>
        )}
        <button type="button" title="Close objects" aria-label="Close objects" onClick={onClose} style={iconButton()}>
          <X size={15} />
        </button>
      </div>
      {pills.length > 1 ? (
        <div style={{ height: SUB_PILLS, flex: "0 0 auto", display: "flex", alignItems: "center", gap: 6, padding: "0 10px" }}>
          {pills.map((id) => (
            <button
              key={id}
              type="button"
              aria-pressed={subPill === id}
              onClick={() => setSubPill(id)}
              style={{
                height: 24,
                padding: "0 10px",
                borderRadius: 8,
                border: "none",
                fontSize: 12,
                cursor: "pointer",
                color: theme.text,
                background: subPill === id ? theme.optionActiveBg : theme.chipBg,
              }}
            >
              {subPillLabel(id)}
            </button>
          ))}
        </div>
      ) : null}
      <div
        style={{ height: CARD_ROW, flex: "0 0 auto", display: "flex", alignItems: "center", gap: 8, padding: "10px", overflowX: "auto" }}
      >
        {cards.length ? (
          cards.map((card) => (
            <FixtureCardView key={card.id} card={card} favorites={favorites} onToggleFavorite={toggleFavorite} onAdd={onAddFixture} />
          ))
        ) : (
          <span style={{ color: theme.textMute, fontSize: 13 }}>No objects match.</span>
        )}
      </div>
    </div>
  );
}

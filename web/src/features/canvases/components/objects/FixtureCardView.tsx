// One card of the objects panel: the fixture's picture, its Plan / Elev switch, its star and its
// label on hover. A click adds the shown view; a drag carries it onto the board.
import Box from "lucide-react/icons/box";
import Star from "lucide-react/icons/star";
import { useRef, useState } from "react";

import type { FixtureItem } from "../../model/fixtureCatalogue";
import type { FixtureCard } from "../../model/fixtureCards";
import { favouritesToToggle } from "../../model/fixtureCards";
import { FIXTURE_DRAG_TYPE } from "../placeFixture";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

export const CARD_SIDE = 104;

const VIEW_TIPS = { plan: "Plan view, for a floor plan", elev: "Rear elevation, for a section view rather than a floor plan" };

interface Props {
  card: FixtureCard;
  favorites: ReadonlySet<string>;
  onToggleFavorite: (id: string) => void;
  onAdd: (fixture: FixtureItem) => void;
}

export function FixtureCardView({ card, favorites, onToggleFavorite, onAdd }: Props) {
  const [shownIndex, setShownIndex] = useState(0);
  const [hover, setHover] = useState(false);
  const [failed, setFailed] = useState(false);
  const picture = useRef<HTMLImageElement>(null);
  const shown = card.variants[shownIndex]?.fixture ?? card.variants[0]!.fixture;
  const lit = card.variants.some((variant) => favorites.has(variant.fixture.id));
  const starLabel = lit ? "Remove from favorites" : "Add to favorites";
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={card.label}
      data-rk-fixture-card={card.id}
      draggable
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => setHover(false)}
      onClick={() => onAdd(shown)}
      onKeyDown={(event) => {
        if (event.key === "Enter" || event.key === " ") {
          event.preventDefault();
          onAdd(shown);
        }
      }}
      onDragStart={(event) => {
        const image = picture.current;
        const loaded = image && !failed && image.complete;
        event.dataTransfer.effectAllowed = "copy";
        event.dataTransfer.setData(
          FIXTURE_DRAG_TYPE,
          JSON.stringify({
            id: shown.id,
            name: shown.name,
            category: shown.category,
            imagePath: shown.imagePath,
            naturalW: loaded ? image.naturalWidth : 0,
            naturalH: loaded ? image.naturalHeight : 0,
          }),
        );
        if (image && loaded) event.dataTransfer.setDragImage(image, 32, 32);
      }}
      style={{
        position: "relative",
        flex: "0 0 auto",
        width: CARD_SIDE,
        height: CARD_SIDE,
        borderRadius: 12,
        background: hover ? theme.optionActiveBg : theme.chipBg,
        display: "grid",
        placeItems: "center",
        cursor: "grab",
        overflow: "hidden",
      }}
    >
      {failed ? (
        <Box size={36} color={theme.textMute} aria-hidden />
      ) : (
        <img
          ref={picture}
          src={shown.imagePath}
          alt=""
          draggable={false}
          referrerPolicy="no-referrer"
          onError={() => setFailed(true)}
          style={{ width: 72, height: 72, objectFit: "contain", pointerEvents: "none", background: "#F6F3EF", borderRadius: 8 }}
        />
      )}
      {card.variants.length > 1 ? (
        <div style={{ position: "absolute", top: 4, left: 4, display: "flex", gap: 2 }}>
          {card.variants.map((variant, index) => (
            <button
              key={variant.view}
              type="button"
              title={VIEW_TIPS[variant.view]}
              aria-label={`${variant.view === "plan" ? "Plan" : "Elev"} view of ${card.label}`}
              aria-pressed={index === shownIndex}
              onClick={(event) => {
                event.stopPropagation();
                setShownIndex(index);
                setFailed(false);
              }}
              style={{
                fontSize: 10,
                padding: "1px 5px",
                borderRadius: 6,
                border: "none",
                color: theme.text,
                background: index === shownIndex ? theme.accent : theme.controlBg,
                cursor: "pointer",
              }}
            >
              {variant.view === "plan" ? "Plan" : "Elev"}
            </button>
          ))}
        </div>
      ) : null}
      {hover || lit ? (
        <button
          type="button"
          title={starLabel}
          aria-label={starLabel}
          aria-pressed={lit}
          onClick={(event) => {
            event.stopPropagation();
            for (const id of favouritesToToggle(card, shown, favorites)) onToggleFavorite(id);
          }}
          style={{ position: "absolute", top: 4, right: 4, background: "none", border: "none", padding: 2, cursor: "pointer" }}
        >
          <Star size={15} color={lit ? theme.accent : theme.text} fill={lit ? theme.accent : "none"} />
        </button>
      ) : null}
      {hover ? (
        <div
          style={{
            position: "absolute",
            insetInline: 0,
            bottom: 0,
            padding: "3px 6px",
            fontSize: 11,
            color: theme.text,
            background: "rgba(0, 0, 0, 0.55)",
            whiteSpace: "nowrap",
            overflow: "hidden",
            textOverflow: "ellipsis",
          }}
        >
          {card.label}
        </div>
      ) : null}
    </div>
  );
}

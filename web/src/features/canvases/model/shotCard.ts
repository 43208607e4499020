// What a shot card shows of its shot: the status pill, the cast chips, the scene label and the
// fixed 320-unit layout that a resized card scales.
import { normaliseShotStatus } from "@/features/shotlist/model/shotStatus";

export const SHOT_CARD_LAYOUT_WIDTH = 320;
export const SHOT_CARD_HEIGHT = 460;
export const SHOT_CARD_EMPTY_HEIGHT = 400;
export const SHOT_CARD_MIN = { w: 120, h: 160 };

export type ShotCardStatus = "planned" | "in-progress" | "completed";

export const SHOT_CARD_STATUS_LOOK: Record<ShotCardStatus, { label: string; bg: string; text: string; iconBg: string; icon: string }> = {
  planned: {
    label: "Planned",
    bg: "hsl(var(--muted))",
    text: "hsl(var(--muted-foreground))",
    iconBg: "hsl(var(--muted-foreground) / 0.25)",
    icon: "hsl(var(--muted-foreground))",
  },
  "in-progress": {
    label: "In progress",
    bg: "rgba(245, 158, 11, 0.18)",
    text: "rgb(217, 119, 6)",
    iconBg: "rgb(245, 158, 11)",
    icon: "white",
  },
  completed: {
    label: "Complete",
    bg: "hsl(var(--brand, var(--primary)) / 0.18)",
    text: "hsl(var(--brand, var(--primary)))",
    iconBg: "hsl(var(--brand, var(--primary)))",
    icon: "white",
  },
};

export function shotCardStatus(status: string | null | undefined): ShotCardStatus {
  const normalised = normaliseShotStatus(status);
  return normalised === "none" ? "planned" : normalised;
}

export function castChips(castMembers: string | null | undefined): string[] {
  return (castMembers ?? "")
    .split(/[,;\n\r]+/)
    .map((name) => name.trim())
    .filter(Boolean);
}

/** The scale and the layout height of a card of this size. */
export function shotCardLayout(w: number, h: number): { scale: number; height: number } {
  const scale = w / SHOT_CARD_LAYOUT_WIDTH;
  return { scale, height: (h * SHOT_CARD_LAYOUT_WIDTH) / w };
}

export function sceneLabel(setting: string | null | undefined, number: string | null, name: string | null | undefined): string {
  if (!number) return name ?? "";
  return setting ? `${setting}. Scene ${number}` : `Scene ${number}`;
}

/** The row of picked cards: 320 wide, 24 apart, centred on the view, tops at centre y - 230. */
export function pickedCardRow(count: number, centre: { x: number; y: number }): { x: number; y: number }[] {
  const width = count * SHOT_CARD_LAYOUT_WIDTH + (count - 1) * 24;
  const left = centre.x - width / 2;
  return Array.from({ length: count }, (_, index) => ({
    x: left + index * (SHOT_CARD_LAYOUT_WIDTH + 24),
    y: centre.y - SHOT_CARD_HEIGHT / 2,
  }));
}

export const STORYBOARD_DRAFT_FRAME = { w: 480, h: 270, gap: 40 } as const;

/** The name of the frame a storyboard is sketched in; "shot" stands in for a missing number. */
export const storyboardDraftFrameName = (shotNumber: string) => `Storyboard draft (${shotNumber.trim() || "shot"})`;

/** The sketch frame's page rectangle: 40 units right of the card, top-aligned with it. */
export function storyboardDraftFrameRect(card: { maxX: number; minY: number }) {
  return { x: card.maxX + STORYBOARD_DRAFT_FRAME.gap, y: card.minY, w: STORYBOARD_DRAFT_FRAME.w, h: STORYBOARD_DRAFT_FRAME.h };
}

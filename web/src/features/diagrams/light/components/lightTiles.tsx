// The pictures on the light popover's pickers: each attachment fitted to the LED head, each stand
// as it stands under the head, each gobo.
import type { TileOption } from "./TilePicker";
import type { TileGroupOption } from "./TileGroup";
import {
  attachmentOf,
  DIFFUSER_SIZES,
  LIGHT_GOBOS,
  supportLabel,
  type AttachmentKey,
  type DiffuserSize,
  type FixtureKey,
  type GoboKey,
  type LightSupportKind,
} from "../model/lightFixtures";
import { diffuserWidthCm } from "../model/lightChoices";
import { offeredAttachments, offeredSupports, placeAttachment, placeFixture, supportParts } from "../model/lightParts";
import { repairSupport } from "../model/normaliseLight";
import { GoboArt } from "./GoboArt";
import { NoneThumbnail, SpriteThumbnail } from "./SpriteThumbnail";

// Shown on the LED head; an attachment the LED cannot take (the PAR) on the light's own fixture.
function AttachmentArt({ fixture, attachment, size }: { fixture: FixtureKey; attachment: AttachmentKey; size: DiffuserSize }) {
  const { label } = attachmentOf(attachment);
  if (attachment === "none") return <NoneThumbnail label={label} />;
  const onLed = placeAttachment("led", attachment, size);
  const host = onLed ? "led" : fixture;
  const fitted = onLed ?? placeAttachment(fixture, attachment, size);
  return <SpriteThumbnail assets={[{ asset: placeFixture(host) }, ...(fitted ? [{ asset: fitted }] : [])]} label={label} />;
}

export function attachmentTiles(fixture: FixtureKey, size: DiffuserSize): TileOption<AttachmentKey>[] {
  return offeredAttachments(fixture).map((attachment) => ({
    value: attachment,
    label: attachmentOf(attachment).label,
    art: <AttachmentArt fixture={fixture} attachment={attachment} size={size} />,
  }));
}

function SupportArt({ kind }: { kind: LightSupportKind }) {
  const label = supportLabel(kind);
  if (kind === "none") return <NoneThumbnail label={label} />;
  const { parts } = supportParts(repairSupport({ kind, turnDeg: 0 }));
  return <SpriteThumbnail assets={parts.map(({ asset, turn }) => ({ asset, turn }))} label={label} />;
}

export function supportTiles(fixture: FixtureKey): TileOption<LightSupportKind>[] {
  return offeredSupports(fixture).map((kind) => ({ value: kind, label: supportLabel(kind), art: <SupportArt kind={kind} /> }));
}

export const DIFFUSER_TILES: TileGroupOption<DiffuserSize>[] = (Object.keys(DIFFUSER_SIZES) as DiffuserSize[]).map((size) => ({
  value: size,
  label: `${diffuserWidthCm(size)} cm`,
  ariaLabel: `${diffuserWidthCm(size)} centimetre diffuser`,
}));

export const GOBO_TILES: TileGroupOption<GoboKey>[] = LIGHT_GOBOS.map(({ key, label }) => ({
  value: key,
  label,
  art: <GoboArt kind={key} />,
}));

export const lensTiles = (angles: readonly number[]): TileGroupOption<string>[] =>
  angles.map((deg) => ({ value: String(deg), label: `${deg}°`, ariaLabel: `${deg} degree lens` }));

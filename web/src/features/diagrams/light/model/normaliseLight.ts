// Repairs a light whose props disagree with its fixture (loaded, received or just edited), and
// the fixture change that relies on it.
import { beamAngleFor, tungstenFocus } from "./beam";
import { attachmentOf, drawnGobo, fixtureOf, goboLabel, supportLabel, type FixtureKey } from "./lightFixtures";
import { minimumThrow, offeredAttachments, offeredSupports } from "./lightParts";
import { gelFilteredColour } from "./gelFilter";
import { type LightProps, type LightSupport } from "./lightProps";
import { cctHex } from "./locus";
import { isHex } from "./srgb";

const NO_SUPPORT: LightSupport = { kind: "none", turnDeg: 0 };

// "none" carries nothing else, a C stand always its arm, every other stand no arm.
export function repairSupport(support: LightSupport): LightSupport {
  if (support.kind === "none") return support.turnDeg === 0 && !support.cstand ? support : NO_SUPPORT;
  if (support.kind === "cstand") return support.cstand ? support : { ...support, cstand: { armDeg: support.turnDeg, extensionCm: 0 } };
  if (!support.cstand) return support;
  return { kind: support.kind, turnDeg: support.turnDeg };
}

// The beam shows its source colour through the fitted gels; a source that is not a colour leaves it as stored.
const filteredHex = (props: LightProps) =>
  isHex(props.beamSourceHex) ? gelFilteredColour(props.beamSourceHex, props.beamCct, props.gels).colour : props.beamHex;

export function normaliseLight(props: LightProps): LightProps {
  const fixture = fixtureOf(props.fixture);
  const next: Partial<LightProps> = {};
  const set = <K extends keyof LightProps>(key: K, value: LightProps[K]) => {
    if (current()[key] !== value) next[key] = value;
  };
  const current = () => ({ ...props, ...next });

  if (props.attachment !== "none" && !offeredAttachments(props.fixture).includes(props.attachment)) set("attachment", "none");
  if (current().attachment !== "narrow" && (props.legacyNarrowGobo ?? "none") !== "none") set("legacyNarrowGobo", "none");
  const support = repairSupport(props.support);
  const keepsSupport = fixture.supports && (props.fixture === "led" || offeredSupports(props.fixture).includes(support.kind));
  if (support.kind !== "none" && !keepsSupport) next.support = NO_SUPPORT;
  else if (support !== props.support) next.support = support;

  set("beamAngleDeg", fixture.focus ? tungstenFocus(props.beamAngleDeg).angleDeg : beamAngleFor(current().attachment, props.beamAngleDeg));
  if (!(props.beamIntensity >= fixture.minIntensity)) set("beamIntensity", fixture.minIntensity);
  else if (props.beamIntensity > 1) set("beamIntensity", 1);

  const least = minimumThrow(props.fixture, current().attachment, props.diffuserSize);
  if (Number.isFinite(props.throwCm) && props.throwCm < least) set("throwCm", least);
  if (!fixture.gels && props.gels.length) set("gels", []);

  if (fixture.sourceCct !== null) {
    const hex = cctHex(fixture.sourceCct);
    set("beamMode", "cct");
    set("beamCct", fixture.sourceCct);
    set("beamDuv", 0);
    set("beamHue", 0);
    set("beamSat", 0);
    set("beamSourceHex", hex);
  }
  set("beamHex", filteredHex(current()));
  return Object.keys(next).length ? { ...props, ...next } : props;
}

// Editing the colour of an ungelled light edits its source colour too.
export function keepSourceColour(props: LightProps, before: LightProps | null): LightProps {
  if (props.gels.length) return props;
  const recoloured = before ? props.beamHex !== before.beamHex && props.beamSourceHex === before.beamSourceHex : true;
  return recoloured && props.beamSourceHex !== props.beamHex ? { ...props, beamSourceHex: props.beamHex } : props;
}

export function changeFixtureKind(
  props: LightProps,
  kind: FixtureKey,
): { props: Pick<LightProps, "fixture" | "throwCm">; dropped: string[] } {
  if (kind === props.fixture) return { props: { fixture: kind, throwCm: props.throwCm }, dropped: [] };
  const throwCm = props.throwCm === fixtureOf(props.fixture).defaultThrowCm ? fixtureOf(kind).defaultThrowCm : props.throwCm;
  const after = normaliseLight({ ...props, fixture: kind, throwCm });
  const dropped: string[] = [];
  if (props.attachment !== "none" && after.attachment !== props.attachment) {
    const gobo = drawnGobo(props.attachment, props.gobo, props.legacyNarrowGobo ?? "none");
    dropped.push(`${attachmentOf(props.attachment).label} attachment${gobo === "none" ? "" : ` with the ${goboLabel(gobo)} gobo`}`);
  }
  if (props.support.kind !== "none" && after.support.kind === "none") dropped.push(supportLabel(props.support.kind));
  const lostGels = props.gels.length - after.gels.length;
  if (lostGels > 0) dropped.push(lostGels === 1 ? "1 gel" : `${lostGels} gels`);
  const was = fixtureOf(props.fixture);
  const now = fixtureOf(kind);
  if (was.colour && now.sourceCct !== null && (after.beamSourceHex !== props.beamSourceHex || after.beamMode !== props.beamMode))
    dropped.push(`colour, fixed at ${now.sourceCct} K`);
  if (after.beamIntensity !== props.beamIntensity) dropped.push(`intensity, raised to ${Math.round(after.beamIntensity * 100)}%`);
  return { props: { fixture: kind, throwCm }, dropped };
}

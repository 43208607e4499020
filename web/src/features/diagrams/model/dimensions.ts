// The real sizes that scale the diagram's artworks to the plan. Only `cm` has an effect; the
// other fields say what the number measures and how sure it is.
export interface Dimension {
  id: string;
  what: string;
  cm: number;
  provenance: "measured" | "provisional";
  note: string;
}

export const DIMENSION_REGISTER = [
  { id: "panel-width", what: "Panel width", cm: 60, provenance: "provisional", note: "A typical one-by-two LED panel, across its face." },
  { id: "pavo-width", what: "Pavo tube length", cm: 60.96, provenance: "provisional", note: "Two feet." },
  { id: "pavo-4ft-width", what: "Pavo four foot tube length", cm: 121.92, provenance: "provisional", note: "Four feet." },
  { id: "practical-width", what: "Bare bulb width", cm: 8, provenance: "provisional", note: "A household bulb." },
  { id: "table-lamp-width", what: "Table lamp shade width", cm: 30, provenance: "provisional", note: "A round placeholder." },
  { id: "desk-lamp-width", what: "Desk lamp head width", cm: 32, provenance: "provisional", note: "A round placeholder." },
  { id: "flashlight-width", what: "Flashlight head width", cm: 5.5, provenance: "provisional", note: "A hand torch." },
  {
    id: "led-emitter-width",
    what: "Aputure LS600C Pro II front emitting face, across",
    cm: 24,
    provenance: "measured",
    note: "The one measured number: it scales every light head and head attachment, so that they share one scale.",
  },
  {
    id: "camera-width",
    what: "camera, across the drawn art",
    cm: 30,
    provenance: "provisional",
    note: "A cinema camera body with its handles.",
  },
  {
    id: "dslr-width",
    what: "DSLR body, across the drawn art including the grip",
    cm: 15,
    provenance: "provisional",
    note: "A full-frame body.",
  },
  {
    id: "tripod-small-width",
    what: "small tripod, leg spread across the drawn art",
    cm: 60,
    provenance: "provisional",
    note: "A stills tripod.",
  },
  { id: "tripod-width", what: "tripod, leg spread across the drawn art", cm: 100, provenance: "provisional", note: "A video tripod." },
  {
    id: "light-stand-width",
    what: "light stand, leg spread across the drawn art",
    cm: 100,
    provenance: "provisional",
    note: "A round placeholder.",
  },
  {
    id: "c-stand-width",
    what: "C stand, total span across the drawn art including the arm",
    cm: 200,
    provenance: "provisional",
    note: "A compromise between a real base and a real arm, which the drawing cannot both match.",
  },
  {
    id: "diffuser-small-width",
    what: "small diffuser, across the drawn art",
    cm: 45,
    provenance: "provisional",
    note: "A small dome or lantern.",
  },
  {
    id: "diffuser-medium-width",
    what: "medium diffuser, across the drawn art",
    cm: 65,
    provenance: "provisional",
    note: "A medium dome or lantern.",
  },
  {
    id: "diffuser-large-width",
    what: "large diffuser, across the drawn art",
    cm: 90,
    provenance: "provisional",
    note: "A large dome or lantern.",
  },
  {
    id: "dolly-mount-width",
    what: "track dolly, across the drawn art",
    cm: 100,
    provenance: "provisional",
    note: "The track pieces share this scale, so that the dolly fits its track.",
  },
  {
    id: "chapman-dolly-width",
    what: "Chapman dolly, across the drawn art",
    cm: 100,
    provenance: "provisional",
    note: "A round placeholder.",
  },
] as const satisfies readonly Dimension[];

export type DimensionId = (typeof DIMENSION_REGISTER)[number]["id"];

const BY_ID = new Map<string, Dimension>(DIMENSION_REGISTER.map((entry) => [entry.id, entry]));

export function lookupDimension(id: string): number {
  const entry = BY_ID.get(id);
  if (!entry) throw new Error(`no diagram lab dimension named ${id}`);
  return entry.cm;
}

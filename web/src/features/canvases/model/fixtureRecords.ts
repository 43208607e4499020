// The catalogue's records, grouped by category in the order the objects panel shows them. A name
// ending in " Top" is the plan view of the record of the same name without it.
export type FixtureCategory =
  | "Cameras"
  | "LED"
  | "HMI"
  | "Fluorescent"
  | "Tungsten"
  | "Diffusion and Light Beams"
  | "Solid Frames and Boards"
  | "Rags"
  | "Rooms and Spaces"
  | "Support and Rigging"
  | "Labels"
  | "Misc";

const group = (category: FixtureCategory, names: string[]) => names.map((name) => ({ category, name }));

export const FIXTURE_RECORDS: readonly { category: FixtureCategory; name: string }[] = [
  ...group("Cameras", ["Cinema Camera", "Cinema Camera Top", "Camera on Dolly"]),
  ...group("LED", ["LED Panel 1x1", "LED Panel 2x1", "LED Tube 4'", "LED Fresnel", "LED Softbox"]),
  ...group("HMI", ["HMI Fresnel 4K", "HMI Par 1.2K", "HMI Fresnel 18K"]),
  ...group("Fluorescent", ["Fluorescent 4-Bank 4'", "Fluorescent 2-Bank 2'"]),
  ...group("Tungsten", ["Fresnel 650W", "Fresnel 2K", "Open Face 1K", "Practical Lamp"]),
  ...group("Diffusion and Light Beams", ["+Grn Roll", "-Grn Roll", "Light Beam", "Bounce Card"]),
  ...group("Solid Frames and Boards", ["4x4 Floppy", "Bead Board 4x8"]),
  ...group("Rags", ["8x8 Silk", "12x12 Ultrabounce"]),
  ...group("Rooms and Spaces", ["20' x 40' Room", "Doorway", "Window"]),
  ...group("Support and Rigging", ["C-Stand", "Combo Stand", "10' Speed Rail"]),
  ...group("Labels", ["X Marker Red", "Actor Mark"]),
  ...group("Misc", ["Hazer", "Tow Generator", "Monitor Cart"]),
];

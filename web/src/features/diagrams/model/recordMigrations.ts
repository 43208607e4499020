// How props saved by earlier versions of the plan's records are brought up to date (and, where
// a step can be undone, back down). Each step takes and returns a record's props.
type Props = Record<string, unknown>;

const without = (props: Props, ...keys: string[]): Props =>
  Object.fromEntries(Object.entries(props).filter(([key]) => !keys.includes(key)));

export const cameraAddKind = (props: Props): Props => ({ ...props, kind: "cinema" });

// The old boolean stand became the choice of stand.
export const cameraAddSupport = (props: Props): Props => ({ ...without(props, "hasStand"), support: props.hasStand ? "tripod" : "none" });

export const openingRunUp = (props: Props): Props => ({ ...props, piecesCm: [props.lengthCm], turnsRad: [] });
export const openingRunDown = (props: Props): Props => without(props, "piecesCm", "turnsRad");

export const openingDoorUp = (props: Props): Props => ({ ...props, door: null });
export const openingDoorDown = (props: Props): Props => without(props, "door");

export const bindingOrderUp = (props: Props): Props => ({ ...props, order: 0 });
export const bindingOrderDown = (props: Props): Props => without(props, "order");

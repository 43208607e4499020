// The records a canvas room holds: the kit's document records, the program's own shape types,
// the kit's arrow binding and the kit's comment records. The page's store and the sync service's
// rooms both build their schema from here, so a record one side accepts the other accepts too.
//
// The kit is handed in rather than imported: the page and the service each have their own copy of
// it, and two copies of the kit in one program would make two incompatible schemas.

/** The program's shape types and the props each stores. */
export const REELMARK_SHAPE_TYPES = [
  'reelmark-fixture',
  'reelmark-shotlist',
  'reelmark-shot-card',
  'reelmark-media',
  'reelmark-column',
  'reelmark-colour',
  'reelmark-todo',
];

/** Props validators of the program's shapes, built with the kit's validator library `T`. */
export function reelmarkShapeProps(T) {
  const size = { w: T.nonZeroNumber, h: T.nonZeroNumber };
  return {
    'reelmark-fixture': { fixtureId: T.string, url: T.string, label: T.string, category: T.string, ...size },
    'reelmark-shotlist': { projectId: T.string, sceneId: T.string.nullable(), ...size },
    'reelmark-shot-card': { shotId: T.string.nullable(), projectId: T.string, ...size },
    'reelmark-media': {
      url: T.string,
      kind: T.literalEnum('', 'video', 'audio', 'gif', 'image', 'embed'),
      title: T.string,
      description: T.string,
      loop: T.boolean,
      ...size,
    },
    'reelmark-column': { title: T.string, ...size },
    'reelmark-colour': { color: T.string, name: T.string, ...size },
    'reelmark-todo': {
      title: T.string,
      items: T.arrayOf(T.object({ id: T.string, text: T.string, done: T.boolean })),
      ...size,
    },
  };
}

const HEX_COLOUR = /^#(?:[0-9a-f]{3}|[0-9a-f]{4}|[0-9a-f]{6}|[0-9a-f]{8})$/i;

/** A colour written as a number sign and 3, 4, 6 or 8 hex digits. */
export function isHexColour(value) {
  return typeof value === 'string' && HEX_COLOUR.test(value);
}

/**
 * Lets the kit's shape colour style hold an exact picked colour as well as one of its named
 * colours. The check wraps the style's own, which the kit may swap when its colour names change,
 * so named colours keep validating as the kit defines them and stored rooms stay readable.
 */
export function acceptHexColours(colorStyle) {
  if (Object.hasOwn(colorStyle, 'validate')) return;
  colorStyle.validate = function validate(value) {
    return isHexColour(value) ? value : this.type.validate(value);
  };
  colorStyle.validateUsingKnownGoodVersion = function validateUsingKnownGoodVersion(previous, value) {
    if (isHexColour(value)) return value;
    return this.type.validateUsingKnownGoodVersion ? this.type.validateUsingKnownGoodVersion(previous, value) : this.type.validate(value);
  };
}

/**
 * The options of the kit's `createTLSchema` for a canvas room. `kit` holds the kit's schema
 * exports: `T`, `DefaultColorStyle`, `defaultShapeSchemas`, `defaultBindingSchemas` and
 * `commentSchemaRecords`. Shape colours accept hex values from here on (`acceptHexColours`).
 */
export function canvasSchemaOptions(kit) {
  acceptHexColours(kit.DefaultColorStyle);
  const props = reelmarkShapeProps(kit.T);
  const own = Object.fromEntries(REELMARK_SHAPE_TYPES.map((type) => [type, { props: props[type] }]));
  return {
    shapes: { ...kit.defaultShapeSchemas, ...own },
    bindings: { arrow: kit.defaultBindingSchemas.arrow },
    records: kit.commentSchemaRecords,
  };
}

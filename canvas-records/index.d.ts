// Types of index.mjs.

export declare const REELMARK_SHAPE_TYPES: readonly string[];

export declare function reelmarkShapeProps(T: unknown): Record<string, Record<string, unknown>>;

export declare function isHexColour(value: unknown): value is string;

export declare function acceptHexColours(colorStyle: object): void;

export interface CanvasSchemaKit {
  T: unknown;
  DefaultColorStyle: object;
  defaultShapeSchemas: Record<string, unknown>;
  defaultBindingSchemas: Record<string, unknown>;
  commentSchemaRecords: Record<string, unknown>;
}

export declare function canvasSchemaOptions<K extends CanvasSchemaKit>(
  kit: K,
): {
  shapes: K['defaultShapeSchemas'];
  bindings: Pick<K['defaultBindingSchemas'], 'arrow'>;
  records: K['commentSchemaRecords'];
};

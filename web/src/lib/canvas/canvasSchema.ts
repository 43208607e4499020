import { canvasSchemaOptions } from "@reelmark/canvas-records";
import { DefaultColorStyle, T, commentSchemaRecords, createTLSchema, defaultBindingSchemas, defaultShapeSchemas } from "tldraw";

// The schema of a canvas room's records, the same one the sync service's rooms use (shape colours
// may be exact hex values there too).
export const canvasSchema = createTLSchema(
  canvasSchemaOptions({ T, DefaultColorStyle, defaultShapeSchemas, defaultBindingSchemas, commentSchemaRecords }),
);

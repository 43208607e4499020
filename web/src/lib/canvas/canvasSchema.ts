import { canvasSchemaOptions } from "@reelmark/canvas-records";
import { T, commentSchemaRecords, createTLSchema, defaultBindingSchemas, defaultShapeSchemas } from "tldraw";

// The schema of a canvas room's records, the same one the sync service's rooms use.
export const canvasSchema = createTLSchema(canvasSchemaOptions({ T, defaultShapeSchemas, defaultBindingSchemas, commentSchemaRecords }));

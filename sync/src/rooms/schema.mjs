// The schema of every canvas room, from the records package the page shares.
import { canvasSchemaOptions } from '@reelmark/canvas-records';
import * as tlschema from '@tldraw/tlschema';
import { T } from '@tldraw/validate';

export const canvasSchema = tlschema.createTLSchema(canvasSchemaOptions({ ...tlschema, T }));

// Comment records travel with the room but are written under a session's object access.
export const commentRecordTypes = Object.keys(tlschema.commentSchemaRecords);

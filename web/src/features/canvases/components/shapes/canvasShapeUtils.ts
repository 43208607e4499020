// The shape utilities every canvas gives the kit: its arrow, freehand, highlighter, geometric and
// note shapes replaced by the program's variants, which the kit's editor component puts in place
// of its own; the store and the off-screen editors get the whole list.
import {
  BookmarkShapeUtil,
  EmbedShapeUtil,
  FrameShapeUtil,
  ImageShapeUtil,
  LineShapeUtil,
  NoteShapeUtil,
  TextShapeUtil,
  VideoShapeUtil,
  type TLAnyShapeUtilConstructor,
} from "tldraw";

import { authoredNoteColours } from "./authoredColours";
import { FeatheredHighlightShapeUtil, UnfilledDrawShapeUtil } from "./freehandShapeUtils";
import { MinLengthArrowShapeUtil } from "./MinLengthArrowShapeUtil";
import { RoundedGeoShapeUtil } from "./RoundedGeoShapeUtil";

const AuthoredNoteShapeUtil = NoteShapeUtil.configure({ getCustomDisplayValues: authoredNoteColours });

export const customShapeUtils: TLAnyShapeUtilConstructor[] = [
  MinLengthArrowShapeUtil,
  UnfilledDrawShapeUtil,
  FeatheredHighlightShapeUtil,
  RoundedGeoShapeUtil,
  AuthoredNoteShapeUtil,
];

export const allShapeUtils: TLAnyShapeUtilConstructor[] = [
  TextShapeUtil,
  BookmarkShapeUtil,
  LineShapeUtil,
  FrameShapeUtil,
  EmbedShapeUtil,
  ImageShapeUtil,
  VideoShapeUtil,
  ...customShapeUtils,
];

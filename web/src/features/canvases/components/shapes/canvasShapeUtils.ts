// The shape utilities every canvas gives the kit: its arrow, freehand, highlighter, geometric and
// note shapes replaced by the program's variants, which the kit's editor component puts in place
// of its own, and the program's cards and columns; the store and the off-screen editors get the whole list.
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
import { ColourShapeUtil } from "./ColourShapeUtil";
import { ColumnShapeUtil } from "./ColumnShapeUtil";
import { FixtureShapeUtil } from "./FixtureShapeUtil";
import { FeatheredHighlightShapeUtil, UnfilledDrawShapeUtil } from "./freehandShapeUtils";
import { MediaShapeUtil } from "./MediaShapeUtil";
import { MinLengthArrowShapeUtil } from "./MinLengthArrowShapeUtil";
import { RoundedGeoShapeUtil } from "./RoundedGeoShapeUtil";
import { ShotCardShapeUtil } from "./ShotCardShapeUtil";
import { ShotlistWidgetShapeUtil } from "./ShotlistWidgetShapeUtil";
import { TodoShapeUtil } from "./TodoShapeUtil";

const AuthoredNoteShapeUtil = NoteShapeUtil.configure({ getCustomDisplayValues: authoredNoteColours });

export const customShapeUtils: TLAnyShapeUtilConstructor[] = [
  MinLengthArrowShapeUtil,
  UnfilledDrawShapeUtil,
  FeatheredHighlightShapeUtil,
  RoundedGeoShapeUtil,
  AuthoredNoteShapeUtil,
  ShotCardShapeUtil,
  ColumnShapeUtil,
  ColourShapeUtil,
  MediaShapeUtil,
  FixtureShapeUtil,
  ShotlistWidgetShapeUtil,
  TodoShapeUtil,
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

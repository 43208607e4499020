// The animated icon that marks each page and section of the app in the sidebar, the desktop
// tabs and the create menus, and the section that marks each document type.
import type { ComponentType } from "react";

import type { AnimatedIconProps } from "./animatedIcon";
import { AnimatedStarIcon } from "./AnimatedStarIcon";
import { ArchiveIcon } from "./ArchiveIcon";
import { BlocksIcon } from "./BlocksIcon";
import { BotMessageSquareIcon } from "./BotMessageSquareIcon";
import { BoxesIcon } from "./BoxesIcon";
import { CalendarDaysIcon } from "./CalendarDaysIcon";
import { ChartSplineIcon } from "./ChartSplineIcon";
import { ClapIcon } from "./ClapIcon";
import { ClockIcon } from "./ClockIcon";
import { DrumIcon } from "./DrumIcon";
import { FileChartLineIcon } from "./FileChartLineIcon";
import { FilePenLineIcon } from "./FilePenLineIcon";
import { FileTextIcon } from "./FileTextIcon";
import { FoldersIcon } from "./FoldersIcon";
import { GalleryThumbnailsIcon } from "./GalleryThumbnailsIcon";
import { GalleryVerticalEndIcon } from "./GalleryVerticalEndIcon";
import { GripIcon } from "./GripIcon";
import { HomeIcon } from "./HomeIcon";
import { KeyboardIcon } from "./KeyboardIcon";
import { LayersIcon } from "./LayersIcon";
import { LayoutPanelTopIcon } from "./LayoutPanelTopIcon";
import { MailboxIcon } from "./MailboxIcon";
import { PhoneIcon } from "./PhoneIcon";
import { PlusIcon } from "./PlusIcon";
import { TruckIcon } from "./TruckIcon";
import { UsersIcon } from "./UsersIcon";
import { WrenchIcon } from "./WrenchIcon";

export type PageIcon = { kind: "animated"; icon: ComponentType<AnimatedIconProps> } | { kind: "star"; icon: typeof AnimatedStarIcon };

const animated = (icon: ComponentType<AnimatedIconProps>): PageIcon => ({ kind: "animated", icon });

export const PAGE_ICONS: Readonly<Record<string, PageIcon>> = {
  overview: animated(BlocksIcon),
  docs: animated(FoldersIcon),
  script: animated(FilePenLineIcon),
  scripts: animated(FilePenLineIcon),
  shotlist: animated(GalleryVerticalEndIcon),
  gear: animated(TruckIcon),
  people: animated(UsersIcon),
  schedule: animated(CalendarDaysIcon),
  callsheet: animated(ClockIcon),
  finance: animated(ChartSplineIcon),
  "set-view": animated(ClapIcon),
  "camera-reports": animated(FileChartLineIcon),
  settings: animated(WrenchIcon),
  home: animated(HomeIcon),
  notifications: animated(MailboxIcon),
  contacts: animated(PhoneIcon),
  equipment: animated(BoxesIcon),
  canvases: animated(LayoutPanelTopIcon),
  documents: animated(FileTextIcon),
  plans: animated(LayersIcon),
  beats: animated(DrumIcon),
  slides: animated(GalleryThumbnailsIcon),
  starred: { kind: "star", icon: AnimatedStarIcon },
  archived: animated(ArchiveIcon),
  shortcuts: animated(KeyboardIcon),
  help: animated(BotMessageSquareIcon),
  plus: animated(PlusIcon),
  grip: animated(GripIcon),
};

/** Document type → the page id whose icon marks it. */
export const DOC_TYPE_SECTION: Readonly<Record<string, string>> = {
  whiteboard: "canvases",
  diagram: "plans",
  beatboard: "beats",
  slides: "slides",
  richdoc: "documents",
  script: "script",
};

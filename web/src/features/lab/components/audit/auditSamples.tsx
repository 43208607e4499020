// Which samples fill which inventory section.
import type { ComponentType } from "react";

import { CellSamples } from "./samples/CellSamples";
import { CardSamples, ChipSamples, StatusSamples, TabsSamples } from "./samples/DisplaySamples";
import { ButtonSamples, InputSamples, SelectionSamples } from "./samples/FormSamples";
import { CompositeSamples, IconSamples, MiscSamples } from "./samples/MiscSamples";
import { ModalSamples, PopoverSamples } from "./samples/OverlaySamples";
import { AvatarSamples, FeedbackSamples, LayoutSamples, NavigationSamples } from "./samples/PeopleSamples";
import { ShotCardSamples } from "./samples/ShotCardSamples";
import { TableSamples } from "./samples/TableSamples";

export const SECTION_SAMPLES: Readonly<Record<string, ComponentType>> = {
  buttons: ButtonSamples,
  inputs: InputSamples,
  selection: SelectionSamples,
  cards: CardSamples,
  shotcard: ShotCardSamples,
  tabs: TabsSamples,
  chips: ChipSamples,
  "status-indicators": StatusSamples,
  modals: ModalSamples,
  popovers: PopoverSamples,
  avatars: AvatarSamples,
  navigation: NavigationSamples,
  feedback: FeedbackSamples,
  layout: LayoutSamples,
  tables: TableSamples,
  composite: CompositeSamples,
  icons: IconSamples,
  misc: MiscSamples,
  "table-cells": CellSamples,
};

// The component that draws each block kind.
import type { ComponentType } from "react";

import type { CallsheetBlockKind } from "../../model/layout";
import type { BlockProps } from "../document/blockProps";
import { AdvanceScheduleBlock } from "./AdvanceScheduleBlock";
import { CastBlock } from "./CastBlock";
import { CrewBlock } from "./CrewBlock";
import { CustomTextBlock } from "./CustomTextBlock";
import { DeptNotesBlock } from "./DeptNotesBlock";
import { DividerBlock } from "./DividerBlock";
import { FooterBlock } from "./FooterBlock";
import { HeaderBlock } from "./HeaderBlock";
import { ImageBlock } from "./ImageBlock";
import { LocationsBlock } from "./LocationsBlock";
import { MealsBlock } from "./MealsBlock";
import { ProductionInfoBlock } from "./ProductionInfoBlock";
import { QrCodeBlock } from "./QrCodeBlock";
import { SafetyBlock } from "./SafetyBlock";
import { ScheduleBlock } from "./ScheduleBlock";
import { TransportBlock } from "./TransportBlock";
import { WalkieChannelsBlock } from "./WalkieChannelsBlock";
import { WeatherBlock } from "./WeatherBlock";

export const BLOCK_RENDERERS: Record<CallsheetBlockKind, ComponentType<BlockProps>> = {
  header: HeaderBlock,
  production_info: ProductionInfoBlock,
  schedule_grid: ScheduleBlock,
  advance_schedule: AdvanceScheduleBlock,
  cast_list: CastBlock,
  crew_list: CrewBlock,
  locations: LocationsBlock,
  dept_notes: DeptNotesBlock,
  meals: MealsBlock,
  weather: WeatherBlock,
  transport: TransportBlock,
  safety: SafetyBlock,
  custom_text: CustomTextBlock,
  image: ImageBlock,
  qr_code: QrCodeBlock,
  divider: DividerBlock,
  walkie_channels: WalkieChannelsBlock,
  footer_notes: FooterBlock,
};

// The component each widget type draws with; a type missing here shows its empty state.
import type { ComponentType } from "react";

import { ProductionCalendarWidget } from "./calendar/ProductionCalendarWidget";
import { CoverageTrackerWidget } from "./CoverageTrackerWidget";
import { CameraLensWidget } from "./gear/CameraLensWidget";
import { GearCaseWidget } from "./gear/GearCaseWidget";
import { GearIntelWidget } from "./gear/GearIntelWidget";
import { LightingSetupWidget } from "./gear/LightingSetupWidget";
import { MissingEquipmentWidget } from "./gear/MissingEquipmentWidget";
import { PowerDrawWidget } from "./gear/PowerDrawWidget";
import { CrewConfirmationWidget } from "./people/CrewConfirmationWidget";
import { KeyContactsWidget } from "./people/KeyContactsWidget";
import { PendingCrewWidget } from "./people/PendingCrewWidget";
import { EfficiencyTrendWidget } from "./progress/EfficiencyTrendWidget";
import { ProductionCountdownWidget } from "./progress/ProductionCountdownWidget";
import { SceneReadinessWidget } from "./progress/SceneReadinessWidget";
import { SceneVelocityWidget } from "./progress/SceneVelocityWidget";
import { ShotCompletionWidget } from "./progress/ShotCompletionWidget";
import { CallSheetWidget } from "./schedule/CallSheetWidget";
import { ShootingOrderWidget } from "./schedule/ShootingOrderWidget";
import { TasksWidget } from "./schedule/TasksWidget";
import { TimelineStripWidget } from "./schedule/TimelineStripWidget";
import { WeatherWidget } from "./weather/WeatherWidget";
import { IncompleteTagsWidget } from "./script/IncompleteTagsWidget";
import { LocationBlockWidget } from "./script/LocationBlockWidget";
import { SceneBreakdownWidget } from "./script/SceneBreakdownWidget";
import { ScriptPageWidget } from "./script/ScriptPageWidget";
import { ScriptSnapshotWidget } from "./script/ScriptSnapshotWidget";

export interface WidgetProps {
  projectId: string;
}

export const WIDGET_COMPONENTS: ReadonlyMap<string, ComponentType<WidgetProps>> = new Map<string, ComponentType<WidgetProps>>([
  ["shot-completion", ShotCompletionWidget],
  ["coverage-tracker", CoverageTrackerWidget],
  ["scene-readiness", SceneReadinessWidget],
  ["production-countdown", ProductionCountdownWidget],
  ["efficiency-trend", EfficiencyTrendWidget],
  ["scene-velocity", SceneVelocityWidget],
  ["crew-confirmation", CrewConfirmationWidget],
  ["pending-crew", PendingCrewWidget],
  ["key-contacts", KeyContactsWidget],
  ["missing-equipment", MissingEquipmentWidget],
  ["gear-case", GearCaseWidget],
  ["lighting-setup", LightingSetupWidget],
  ["camera-lens", CameraLensWidget],
  ["gear-intel", GearIntelWidget],
  ["power-draw", PowerDrawWidget],
  ["timeline-strip", TimelineStripWidget],
  ["shooting-order", ShootingOrderWidget],
  ["call-sheet", CallSheetWidget],
  ["tasks", TasksWidget],
  ["production-calendar", ProductionCalendarWidget],
  ["incomplete-tags", IncompleteTagsWidget],
  ["script-snapshot", ScriptSnapshotWidget],
  ["location-block", LocationBlockWidget],
  ["scene-breakdown", SceneBreakdownWidget],
  ["script-page", ScriptPageWidget],
  ["weather", WeatherWidget],
]);

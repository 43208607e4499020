// What a widget reads about the block it is drawn in. Each context has a default, so a widget
// drawn outside the overview (a test, another page) still works.
import { createContext, useContext } from "react";

import type { WidgetSize } from "../model/sizes";

export type WidgetConfig = Readonly<Record<string, unknown>>;

export interface WidgetConfigValue {
  config: WidgetConfig;
  updateConfig: (partial: WidgetConfig) => void;
}

export interface WidgetIdentity {
  widgetType: string;
  projectId: string;
}

export interface WidgetLinkValue {
  setOverridePath: (path: string | null) => void;
}

export const WidgetSizeContext = createContext<WidgetSize>("square");
export const WidgetBareContext = createContext(false);
export const WidgetEditModeContext = createContext(false);
export const WidgetIdentityContext = createContext<WidgetIdentity | null>(null);
export const WidgetConfigContext = createContext<WidgetConfigValue>({ config: {}, updateConfig: () => undefined });
export const WidgetLinkContext = createContext<WidgetLinkValue>({ setOverridePath: () => undefined });

export const useWidgetSize = (): WidgetSize => useContext(WidgetSizeContext);
export const useWidgetEditMode = (): boolean => useContext(WidgetEditModeContext);
export const useWidgetConfig = (): WidgetConfigValue => useContext(WidgetConfigContext);
export const useWidgetLink = (): WidgetLinkValue => useContext(WidgetLinkContext);

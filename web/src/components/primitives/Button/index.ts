export { ActionGroup, type ActionGroupButtonProps } from "./ActionGroup";
export { BarButton, type BarButtonProps } from "./BarButton";
export { Button, type ButtonProps } from "./Button";
export type { ButtonSize, ButtonVariant } from "./buttonLooks";
export { TOPBAR_EXPANDED, TOPBAR_THRESHOLDS, collapseAtWidth, type TopbarCollapse } from "./topbarCollapse";
export { TopbarCollapseProvider, useTopbarCollapse, type TopbarCollapseProviderProps } from "./TopbarCollapseProvider";

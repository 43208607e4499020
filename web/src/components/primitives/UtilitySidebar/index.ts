export { UtilityEmptyState, UtilitySidebar, UtilitySidebarItem } from "./UtilitySidebar";
export type { UtilityEmptyStateProps, UtilitySidebarItemProps, UtilitySidebarProps } from "./UtilitySidebar";

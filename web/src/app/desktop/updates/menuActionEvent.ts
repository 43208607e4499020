// The in-page event that re-sends a pick of the application menu; its detail is the item's id.
export const MENU_ACTION_EVENT = "reelmark:menu-action";

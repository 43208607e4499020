// The one table of stacking levels for overlays and chrome.

export const Z_LAYERS = {
  chrome: 50,
  sidebarScrim: 55,
  sidebarOverlay: 60,
  modalOverlay: 70,
  modalContent: 71,
  nestedOverlay: 80,
} as const;

/** The same levels as utility classes; floating menus sit between a modal and an overlay opened from it. */
export const zLayerClasses = {
  modalOverlay: "z-[70]",
  modalContent: "z-[71]",
  floatingMenu: "z-[75]",
  nestedOverlay: "z-[80]",
} as const;

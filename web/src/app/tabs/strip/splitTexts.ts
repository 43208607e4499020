// The texts with which the tab bar explains a split it cannot make.
export const OPEN_THIS_PROJECT_TO_SPLIT = "Open this project to split it.";
export const OPEN_A_PROJECT_FOR_DOCUMENT = "Open a project to show this document beside.";
export const NO_SPLIT_PARTNER = "Open another page in this project to split with.";
export const OPEN_A_PROJECT_TO_SPLIT = "Open a project to split with this.";
export const NO_PROJECT_FOR_DOCUMENT = "Open a project to show a document beside.";

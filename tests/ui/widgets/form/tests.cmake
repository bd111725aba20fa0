# Form kit: field rules, input filters and masks, form fields and groups, the file drop zone.

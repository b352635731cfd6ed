#pragma once

class QWidget;
class TDictionary;

// Shows the report of the open dictionary's properties in an information box, from the main
// window or from a dialog over it. A report the database refuses to give is told in its place.
void ShowDatabaseProperties(QWidget *parent, TDictionary &engine);
